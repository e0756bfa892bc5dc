#include "engine/base/ordered_map.h"
#include "engine/content/json.h"
#include "support/files.h"
#include "support/world_test.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

ENGINE_ENUM(Fuel, Oil, Gas = 500, Coal);

struct Step {
    int price = 0;
    float ratio = 0.f;

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, price, ratio); }
};

class Lamp : public Component {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, _bulb, _range, _stars, _fuel, _color); }
    void Check(const Report& report) const override { report.Require(_range >= 0.f, "a lamp cannot shine inwards"); }

    Ref<SceneObject> _bulb;
    float _range = 35.f;
    std::uint8_t _stars = 1;
    Fuel _fuel = Fuel::Oil;
    Color _color;
};
ENGINE_REGISTER(Lamp);

class Searchlight : public Lamp {};
ENGINE_REGISTER(Searchlight);

// A lamp that cannot shine without its bulb and its spares.
class Beacon : public Component {
public:
    void Describe(Fields& fields) override {
        ENGINE_FIELDS(fields, _bulb, _spares, _cover);
        fields.Need(_bulb, _spares);
    }

    Ref<SceneObject> _bulb;
    std::vector<Ref<SceneObject>> _spares;
    Ref<SceneObject> _cover;
};
ENGINE_REGISTER(Beacon);

// A shade that needs its lamp beside it.
class Shade : public Component {
public:
    void Check(const Report& report) const override { RequireBeside<Lamp>(report, "a shade needs a lamp"); }
};
ENGINE_REGISTER(Shade);

class Catalogue : public Asset {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, _steps, _lamps, _next); }

    std::vector<Step> _steps;
    OrderedMap<Fuel, Ref<Lamp>> _lamps;
    Ref<Catalogue> _next;
};
ENGINE_REGISTER(Catalogue);

class Shelf : public Component {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, _catalogue); }

    Ref<Catalogue> _catalogue;
};
ENGINE_REGISTER(Shelf);

// Content that holds only what the test writes.
class ContentTest : public testing::Test {
protected:
    Content& Load(const std::map<std::string, std::string>& files) {
        const std::filesystem::path folder = mFolder.Path() / "content";
        std::filesystem::remove_all(folder);
        for (const auto& [name, text] : files) WriteFile(folder / (name + ".yaml"), text);
        mContent.emplace(std::vector{folder}).LoadEverything();
        return *mContent;
    }

    TemporaryFolder mFolder;
    std::optional<Content> mContent;
};

TEST_F(ContentTest, EachMistakeIsOneErrorAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Lamp:\n  _bulb: .\n  _rnage: 3", ":3: Lamp has no field '_rnage'"},
        {"\nLamp: {_range: 3}", ":2: Lamp needs '_bulb'"},
        {"Lamp:\n  _bulb: Nothing", ":2: there is no object 'Nothing'"},
        {"Lamp: {_bulb: templates/nothing}", ":1: there is no file templates/nothing.yaml"},
        {"Lamp: {_bulb: X}\nchildren: {A: {children: {X: }}, B: {children: {X: }}}", ":1: 'X' could be a/A/X or a/B/X"},
        {"Lamp: {_bulb: null, _range: far}", ":1: '_range' takes a number, not 'far'"},
        {"Lamp: {_bulb: null, _stars: 256}", "from 0 to 255"},
        {"Lamp: {_bulb: null, _fuel: Wood}", "one of Oil, Gas, Coal"},
        {"Lamp: {_bulb: null, _color: mauve}", "takes a colour"},
        {"Lamp: {_bulb: null, _range: -1}", ":1: a lamp cannot shine inwards"},
        {"\n\nLantern: {}", ":3: there is no component class Lantern"},
        {"positon: [1, 2, 3]", ":1: 'positon' is no property"},
        {"position: [1, 2]", "a list of 3 numbers"},
        {"tag: Ghost", "no tag 'Ghost'"},
        {"layer: Sky", "a layer from layers.yaml"},
        {"scale: 1\nscale: 2", ":2: 'scale' is given twice"},
        {"Lamp: {<<: 3}", ":1: '<<' takes a map"},
        {"children: {A/B: {}}", "no child 'A' to override"},
        {"children:\n  Again: a", ":2: templates/a extends or includes itself"},
        {"children: [\n", ":2: "},
        {"[1, 2]", "an object is a map"},
        {"\nBeacon: {_bulb: null, _spares: [.], _cover: null}", ":2: Beacon cannot work without '_bulb'"},
        {"Beacon:\n  _bulb: .\n  _spares: []\n  _cover: null", ":3: Beacon cannot work without '_spares'"},
        {"Beacon: {_bulb: ., _spares: [., null], _cover: .}", ":1: Beacon cannot work without '_spares'"},
        {"\nBeacon: {_spares: [.], _cover: null}", ":2: Beacon needs '_bulb'"},
        {"extends: base\n\nLamp: null", ":3: a null leaves Lamp as it is: write removed"},
        {"extends: base\nLamp: {_stars: 3, _bulb: null}", ":2: '_bulb' is null already in what this extends"},
        {"extends: base\nchildren: {Bulb: null}", ":2: a null leaves the child 'Bulb' as it is: write removed"},
        // The piece that a component needs is missing where it was taken away, not where the component was written.
        {"extends: base\nShade: {}\n\nLamp: removed", ":4: a shade needs a lamp"},
        {"extends: shaded\n\nLamp: removed", ":3: a shade needs a lamp"},
        {"extends: shaded\nBeacon: {replaces: Lamp, _bulb: ., _spares: [.], _cover: null}", ":2: a shade needs a lamp"},
        {"extends: searchlit\n\nSearchlight: removed", ":3: a shade needs a lamp"},
        // So is an object that a reference names, or one below it, where its child was taken away.
        {"extends: lit\n\nchildren: {Bulb: removed}",
         ":3: this takes away 'Bulb', which content/templates/lit.yaml:2 refers to"},
        {"extends: lit\nLamp: {_bulb: Glass}\nchildren:\n  Bulb: removed",
         ":4: this takes away 'Glass', which content/templates/a.yaml:2"},
        {"extends: lit\nLamp: {_bulb: null}\nchildren:\n  Bulb: {removed: true}",
         ":4: 'removed' is no key of an object"},
        {"children:\n  A: {removed: {Lamp: x}}", ":2: 'removed' is no key of an object"},
    };
    for (const auto& [text, message] : cases) {
        Content& content =
            Load({{"templates/a", text},
                  {"templates/base", "abstract: true\nLamp: {_bulb: null}\nchildren: {Bulb: }"},
                  {"templates/shaded", "abstract: true\nextends: base\nShade: {}"},
                  {"templates/searchlit", "abstract: true\nSearchlight: {_bulb: null}\nShade: {}"},
                  {"templates/lit", "abstract: true\nLamp: {_bulb: Bulb}\nchildren: {Bulb: {children: {Glass: }}}"},
                  {"scenes/Yard", "children: {One: a}"}});
        ASSERT_THAT(content.Problems().Lines(), Not(IsEmpty())) << text;
        const std::string& first = content.Problems().Lines().front();
        EXPECT_THAT(first, AllOf(testing::StartsWith("content/templates/a.yaml:"), HasSubstr(message)));
        EXPECT_FALSE(content.BuildScene("Yard")) << text;
    }
}

// Only what a class needs must be set, and only removed takes an inherited component away: what a second base took
// from its own base stays in the first.
TEST_F(ContentTest, AReferenceThatIsNotNeededMayStayNullAndRemovedTakesAComponentAway) {
    Content& content = Load({
        {"templates/base", "abstract: true\nLamp: {_bulb: null}\nBeacon: {_bulb: ., _spares: [.], _cover: null}"},
        {"templates/bare", "extends: base\nLamp: removed\nBeacon: {_spares: [., ./Spare]}\nchildren: {Spare: }"},
        {"templates/lit", "abstract: true\nLamp: {_bulb: null}"},
        {"templates/holder", "abstract: true\nchildren: {Inner: bare}"},
        {"templates/both", "extends: [lit, bare, holder]"},
    });
    ASSERT_THAT(content.Problems().Lines(), IsEmpty());
    const Ref<SceneObject> bare = content.LoadTemplate("bare");
    const Ref<SceneObject> both = content.LoadTemplate("both");
    EXPECT_TRUE(both->GetComponent<Lamp>());
    EXPECT_FALSE(both->FindChild("Inner")->GetComponent<Lamp>());
    EXPECT_FALSE(bare->GetComponent<Lamp>());
    EXPECT_EQ(bare->GetComponent<Beacon>()->_spares.size(), 2);
    EXPECT_FALSE(bare->GetComponent<Beacon>()->_cover);
}

TEST_F(ContentTest, TemplatesComposeAndEachCopyKeepsItsOwnReferences) {
    Content& content = Load({
        {"theme", "colors: {warm: '#FF8000'}\nstyles: {dim: {_range: 1, _color: [warm, 0.5]}}"},
        {"templates/post", "abstract: true\nLamp: {_stars: 2}\nchildren: {Head: {children: {Bulb: }}, Sign: }"},
        {"templates/street", "extends: post\nLamp: {_bulb: Bulb}\nchildren: {Sign: removed, Head/Bulb: {scale: 3}}"},
        {"scenes/town/Yard", R"(
children:
  Left: {extends: street, _fuel: Coal, children: {Moth: {parent: Bulb}}}
  Right: {extends: street, Searchlight: {replaces: Lamp, style: dim}}
)"},
    });
    ASSERT_THAT(content.Problems().Lines(), IsEmpty());
    const auto stage = content.BuildScene("Yard");
    const auto lamps = stage->GetComponentsInChildren<Lamp>();
    ASSERT_EQ(lamps.size(), 2);
    EXPECT_EQ(lamps[0]->_bulb->Child(0)->Path(), "Left/Head/Bulb/Moth");
    EXPECT_EQ(static_cast<int>(lamps[0]->_fuel), 501);
    EXPECT_EQ(lamps[0]->Object().ChildCount(), 1);
    EXPECT_TRUE(lamps[1].As<Searchlight>());
    EXPECT_EQ(lamps[1]->_bulb->Path(), "Right/Head/Bulb");
    EXPECT_EQ(lamps[1]->_bulb->LocalScale(), Vector3(3));
    EXPECT_EQ(lamps[1]->_stars, 2);
    EXPECT_EQ(lamps[1]->_color, (Color{1.f, 128 / 255.f, 0.f, 0.5f}));
    EXPECT_THAT(content.UnplacedClasses(), AllOf(testing::Contains("Catalogue"), Not(testing::Contains("Lamp"))));
}

TEST_F(ContentTest, AReplacingComponentTakesThePlaceOfTheOneItReplaces) {
    Content& content = Load({
        {"templates/pair", "Lamp: {_bulb: null, _stars: 4}\nLamp#2: {_bulb: null, _stars: 1}"},
        {"scenes/Yard", "children: {One: {extends: pair, Searchlight: {replaces: Lamp}}}"},
    });
    ASSERT_THAT(content.Problems().Lines(), IsEmpty());
    const auto stage = content.BuildScene("Yard");
    const auto lamps = stage->GetComponentsInChildren<Lamp>();
    ASSERT_EQ(lamps.size(), 2);
    EXPECT_TRUE(lamps[0].As<Searchlight>());
    EXPECT_EQ(lamps[0]->_stars, 4);
    EXPECT_EQ(lamps[1]->_stars, 1);
}

TEST_F(ContentTest, AssetsExtendGrowAndReferToEachOtherAndToTemplates) {
    Content& content = Load({
        {"templates/lamp", "children: {Inner: {Lamp: {_bulb: .., _stars: 5}}}"},
        {"config/base", R"(
class: Catalogue
_steps: {count: 2, each: {price: {from: 100, times: 1.5, round: 10}, ratio: {from: 0.5, add: 0.25, round: 0}}}
_lamps: {Gas: templates/lamp#Inner, Oil: null}
_next: longer
)"},
        {"config/longer", "extends: base\n_steps: {count: 4}\n_next: {_steps: [], _lamps: {}, _next: base}"},
    });
    ASSERT_THAT(content.Problems().Lines(), IsEmpty());
    const Ref<Catalogue> base = content.LoadAsset<Catalogue>("base");
    EXPECT_EQ(base->_next->_next->_next, base);
    EXPECT_EQ(base->_lamps[Fuel::Gas]->_stars, 5);
    EXPECT_EQ(ToJson(base->_next->_steps), R"([{"price":100,"ratio":0.5},{"price":150,"ratio":0.75},)"
                                           R"({"price":230,"ratio":1},{"price":340,"ratio":1.25}])");
}

// A scene is built at every visit, and the assets written out in it live for the whole run: made again each time, they
// would fill the memory.
TEST_F(ContentTest, AnAssetWrittenInPlaceIsMadeOnceForEveryBuildOfItsScene) {
    Content& content = Load({
        {"templates/shelf", "Shelf: {_catalogue: {class: Catalogue, _steps: [], _lamps: {}, _next: null}}"},
        {"scenes/Shop", R"(
children:
  Left: shelf
  Right: {Shelf: {_catalogue: {class: Catalogue, _steps: [{price: 7}], _lamps: {}, _next: null}}}
)"},
    });
    ASSERT_THAT(content.Problems().Lines(), IsEmpty());
    const auto first = content.BuildScene("Shop");
    const auto second = content.BuildScene("Shop");
    const auto catalogue = [](SceneObject& stage, std::string_view shelf) {
        return stage.FindChild(shelf)->GetComponent<Shelf>()->_catalogue;
    };
    EXPECT_EQ(catalogue(*first, "Left"), catalogue(*second, "Left"));
    EXPECT_EQ(catalogue(*first, "Right"), catalogue(*second, "Right"));
    EXPECT_NE(catalogue(*first, "Left"), catalogue(*first, "Right"));
    EXPECT_EQ(catalogue(*second, "Right")->_steps.at(0).price, 7);
}

TEST_F(ContentTest, AMapIsLaidOverTheAnchorsThatItMerges) {
    Content& content = Load({{"config/a", R"(
class: Catalogue
anchors:
  - &pair {count: 2, each: {price: 1, ratio: 1}}
  - &dear {each: {price: {from: 10, add: 1}}}
_steps: {<<: [*pair, *dear], each: {price: {add: 5}}}
_lamps: {}
_next: null
)"}});
    ASSERT_THAT(content.Problems().Lines(), IsEmpty());
    EXPECT_EQ(ToJson(content.LoadAsset<Catalogue>("a")->_steps), R"([{"price":10,"ratio":1},{"price":15,"ratio":1}])");
}

TEST(Json, ReadsLenientlyButRefusesWhatIsMalformed) {
    EXPECT_EQ(FromJson<Step>(ToJson(Step{-3, 0.1f}))->ratio, 0.1f);
    EXPECT_EQ(FromJson<Step>(R"({"price": 4, "ratio": null, "extra": [1]})")->price, 4);
    EXPECT_EQ(ToJson(std::string("a\"b\xff")), "\"a\\\"b\xEF\xBF\xBD\"");
    // A key given twice keeps its place and takes its last value.
    EXPECT_EQ(WriteJson(ParseJson(R"({"b": 1, "a": [true, null, -2.5e-3, 7], "b": "x"})").value()),
              R"({"b":"x","a":[true,null,-0.0025,7]})");
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* text : {"", "null", "{", "[]", R"({"price": {}})", R"({"ratio": 1e60})", deep.c_str()}) {
        EXPECT_FALSE(FromJson<Step>(text)) << std::string(text).substr(0, 20);
    }
}

}  // namespace
