#include "engine/base/curve.h"

#include <gmock/gmock.h>

#include "engine/content/fields.h"
#include "engine/content/yaml.h"

namespace engine {
namespace {

class CurveTest : public testing::Test {
protected:
    Curve Read(const std::string& yaml) {
        Curve curve;
        Reader(errors).Read(curve, ParseYaml(yaml, "curve.yaml", errors));
        return curve;
    }

    Errors errors;
};

TEST_F(CurveTest, EvaluatesEachAuthoredForm) {
    const std::tuple<const char*, float, float> cases[] = {
        {"null", 1.f, 0.f},
        {"2.5", 9.f, 2.5f},
        {"[[1, 10], [3, 20]]", 0.f, 10.f},
        {"[[1, 10], [3, 20]]", 1.5f, 12.5f},
        {"[[1, 10], [3, 20]]", 3.5f, 20.f},
        {"{keys: [[1, 10], [3, 20]], wrap: Loop}", 3.5f, 12.5f},
        {"{keys: [[1, 10], [3, 20]], wrap: Loop}", 0.5f, 17.5f},
        {"{keys: [[1, 10], [3, 20]], wrap: PingPong}", 3.5f, 17.5f},
        {"[[0, 0], [1, 0], [1, 5]]", 1.f, 5.f},
        {"{keys: [[0, 0], [1, 1], [2, 2]], smooth: true}", 0.5f, 0.375f},
    };
    for (const auto& [yaml, time, value] : cases) EXPECT_FLOAT_EQ(Read(yaml).Evaluate(time), value) << yaml;
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(CurveTest, ASmoothCurveNeverOvershoots) {
    const Curve curve = Read("{keys: [[0, 0], [0.05, 0.95], [1, 1]], smooth: true}");
    for (float time = 0.f; time < 1.f; time += 0.01f) EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f));
}

TEST_F(CurveTest, RefusesKeysOutOfOrder) {
    Read("[[1, 0], [0, 1]]");
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("curve.yaml:1: a curve's keys go in the order of time"));
}

}  // namespace
}  // namespace engine
