#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/enumeration.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/content/errors.h"

namespace engine {

class Content;
class Fields;
class SceneObject;
struct Limits;

// A Ref of any type that content is to fill.
struct RefSlot {
    void* ref;
    const std::type_info* type;
    std::string_view assetFolder;                 // empty for an object or a component
    bool (*bind)(void* ref, Tracked& candidate);  // false when the candidate is of another type
};

// Turns nodes into values, and reports those that do not fit. A type with a syntax of its own has a member
// `void Read(const Node&, Reader&)` and builds on these operations. References to objects are filled later, where they
// stand: read them into their final place, never into a temporary.
class Reader {
public:
    // Lenient reading passes over unknown keys and asks for no field.
    enum class Manner { Strict, Lenient };

    // For documents outside the content folder, which can refer to nothing.
    explicit Reader(Errors& errors, Manner manner = Manner::Strict) : mErrors(errors), mManner(manner) {}
    // References to objects are looked for outwards from `scope`; without one, only templates can be named.
    Reader(Content& content, SceneObject* scope);

    // Reads anything that can be a field.
    template <class T>
    void Read(T& value, const Node& node);
    // Reads a map into the fields that `record` declares, whether or not it has a syntax of its own.
    template <class T>
    void ReadRecord(T& record, const Node& node);

    void Error(const Node& node, std::string_view message) { mErrors.Add(node.Where(), message); }
    // Reports "expected `what`", naming the field being read and what was found instead.
    void Expected(const Node& node, std::string_view what);
    Content* Source() const { return mContent; }

    void ReadFields(const Fields& fields, const Node& node, const std::type_info& owner);
    void ReadPlain(bool& value, const Node& node);
    void ReadPlain(float& value, const Node& node);
    void ReadPlain(double& value, const Node& node);
    void ReadPlain(std::string& value, const Node& node);
    void ReadPlain(Vector2& value, const Node& node);
    void ReadPlain(Vector3& value, const Node& node);
    void ReadPlain(Vector4& value, const Node& node);
    void ReadPlain(Color& value, const Node& node);
    void ReadPlain(Node& value, const Node& node) { value = node; }
    std::optional<std::int64_t> ReadInteger(const Node& node, std::int64_t least, std::int64_t most);
    std::optional<int> ReadEnumerator(const Node& node, const Enumerators& enumerators);
    // The items of a list, or of a series.
    std::vector<Node> ReadItems(const Node& node);
    void ReadReference(const RefSlot& slot, const Node& node);

private:
    void ReadFloats(std::span<float> values, const Node& node);
    Node TermOfSeries(const Node& pattern, int index);

    Errors& mErrors;
    Manner mManner = Manner::Strict;
    Content* mContent = nullptr;
    SceneObject* mScope = nullptr;
    std::string_view mField;
    const Limits* mLimits = nullptr;  // of the field being read
};

}  // namespace engine
