/*
 * Converts nodes into typed values and reports a misfit at the line of the node. Reading a record
 * walks its declared fields and calls the read function of each field's type, which comes back to
 * the operations here, so nested records and lists recurse. The name and limits of the current
 * field are kept in the reader meanwhile, which lets the number readers check ranges and the
 * messages name the field without being passed either. A scalar that does not fit leaves its
 * target as it was, and reading goes on, so one pass can report several errors.
 */
#include "engine/content/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace engine {
namespace {

// Bounds the memory that a mistyped count can take.
constexpr int MAX_SERIES_LENGTH = 100'000;

// The whole text must be used up: `12` parses, while `12px`, ` 12`, `+12`, an empty text and a
// number too large for the type give nothing. A base may follow for whole numbers.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Number>
void ReadReal(Reader& reader, Number& value, const Node& node, const Limits* limits) {
    const std::optional<Number> number = ParseWhole<Number>(node.Text());
    // from_chars accepts `inf` and `nan`, hence the second test. Nodes that are not scalars have
    // an empty text and fail the first.
    if (!number || !std::isfinite(*number)) return reader.Expected(node, "a number");
    if (limits && (static_cast<double>(*number) < limits->least || static_cast<double>(*number) > limits->most)) {
        return reader.Expected(node, Format("a number from {} to {}", limits->least, limits->most));
    }
    value = *number;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto number = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!number) return std::nullopt;
    // Six digits get an opaque alpha appended: #FF8000 becomes FF8000FF, which gives red 1, green
    // 128/255, blue 0 and alpha 1.
    const std::uint32_t rgba = text.size() == 7 ? *number << 8 | 0xFF : *number;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Portray(const Node& node) {
    if (node.IsScalar()) return "'" + node.Text() + "'";
    return node.IsList() ? Format("a list of {}", node.Items().size()) : node.IsMap() ? "a map" : "null";
}

// The numbers of a series: from x times^index + add x index, to the nearest multiple of `round`.
struct Growth {
    double from = 0;
    double add = 0;
    double times = 1;
    double round = 1;

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, from, add, times, round); }
};

// `each` stays a raw node, the pattern from which TermOfSeries makes the items.
struct Series {
    int count = 0;
    Node each;

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, count, each); }
};

}  // namespace

Reader::Reader(Content& content, SceneObject* scope) : mErrors(content.Problems()), mContent(&content), mScope(scope) {}

// Gives, for instance, "'range' takes a number, not 'far'"; outside a field it begins with
// "expected".
void Reader::Expected(const Node& node, std::string_view what) {
    const std::string subject = mField.empty() ? "expected" : Format("'{}' takes", mField);
    Error(node, Format("{} {}, not {}", subject, what, Portray(node)));
}

void Reader::ReadFields(const Fields& fields, const Node& node, const std::type_info& owner) {
    // Null passes as a map without entries, so the fields that must be given are still asked for
    // below.
    if (!node.IsMap() && !node.IsNull()) return Expected(node, "the fields of " + NameOfType(owner));
    const bool isStrict = mManner == Manner::Strict;
    // Reading a field can come back here for a nested record, so the outer name and limits are put
    // back at the end. Otherwise later messages and range checks would use those of the inner
    // record.
    const std::string_view outerField = mField;
    const Limits* outerLimits = mLimits;
    for (const auto& [key, value] : node.Entries()) {
        if (isStrict && !fields.Has(key)) Error(value, Format("{} has no field '{}'", NameOfType(owner), key));
    }
    for (const Field& field : fields.All()) {
        mField = field.name;
        mLimits = &field.limits;
        if (const Node* value = node.Find(field.name)) {
            // A lenient read skips null and leaves the field at its present value.
            if (isStrict || !value->IsNull()) field.type->read(field.value, *value, *this);
            if (isStrict && field.isNeeded && !field.type->isSetBy(*value)) {
                Error(*value, Format("{} cannot work without '{}': it may not be null or empty", NameOfType(owner),
                                     field.name));
            }
        } else if (isStrict && !field.isOptional && field.type->mustBeGiven(field.value)) {
            const std::string_view hint = field.isNeeded ? "" : " (write null or [] to leave it unset)";
            Error(node, Format("{} needs '{}'{}", NameOfType(owner), field.name, hint));
        }
    }
    mField = outerField;
    mLimits = outerLimits;
}

void Reader::ReadPlain(bool& value, const Node& node) {
    if (node.Text() != "true" && node.Text() != "false") return Expected(node, "true or false");
    value = node.Text() == "true";
}

void Reader::ReadPlain(float& value, const Node& node) {
    ReadReal(*this, value, node, mLimits);
}

void Reader::ReadPlain(double& value, const Node& node) {
    ReadReal(*this, value, node, mLimits);
}

void Reader::ReadPlain(std::string& value, const Node& node) {
    if (!node.IsScalar()) return Expected(node, "a text");
    value = node.Text();
}

void Reader::ReadPlain(Vector2& value, const Node& node) {
    // Here and in the next two, the components are taken as consecutive floats starting at x.
    ReadFloats({&value.x, 2}, node);
}

void Reader::ReadPlain(Vector3& value, const Node& node) {
    ReadFloats({&value.x, 3}, node);
}

void Reader::ReadPlain(Vector4& value, const Node& node) {
    ReadFloats({&value.x, 4}, node);
}

// One scalar fills every component, so 2 gives (2, 2, 2) for a Vector3. The limits of the field
// apply to each component.
void Reader::ReadFloats(std::span<float> values, const Node& node) {
    if (!node.IsScalar() && node.Items().size() != values.size()) {
        return Expected(node, Format("a list of {} numbers, or one for all", values.size()));
    }
    for (std::size_t i = 0; i < values.size(); ++i) ReadPlain(values[i], node.IsScalar() ? node : node.Items()[i]);
}

void Reader::ReadPlain(Color& value, const Node& node) {
    const std::span<const Node> items = node.Items();
    // The first item may be any form of colour, even a list; its own alpha is then replaced by the
    // second item.
    if (items.size() == 2) {
        ReadPlain(value, items[0]);
        ReadPlain(value.a, items[1]);
    } else if (items.size() == 3 || items.size() == 4) {
        // Set beforehand, so that three items give an opaque colour.
        value.a = 1.f;
        float* const channels[] = {&value.r, &value.g, &value.b, &value.a};
        for (std::size_t i = 0; i < items.size(); ++i) ReadPlain(*channels[i], items[i]);
    } else if (const std::optional<Color> color = ParseHexColor(node.Text())) {
        value = *color;
    } else if (const std::optional<Color> named = mContent ? mContent->NamedColor(node.Text()) : std::nullopt) {
        value = *named;
    } else {
        Expected(node, "a colour: a name from the theme, \"#RRGGBB\" in quotes, [colour, alpha] or [r, g, b, a]");
    }
}

std::optional<std::int64_t> Reader::ReadInteger(const Node& node, std::int64_t least, std::int64_t most) {
    // The limits of the field can only narrow the range that the caller gives. Infinite ones are
    // left out, because converting them to an integer is undefined.
    if (mLimits && std::isfinite(mLimits->least)) least = std::max(least, static_cast<std::int64_t>(mLimits->least));
    if (mLimits && std::isfinite(mLimits->most)) most = std::min(most, static_cast<std::int64_t>(mLimits->most));
    const std::optional<std::int64_t> number = ParseWhole<std::int64_t>(node.Text());
    if (number && *number >= least && *number <= most) return number;
    Expected(node, number ? Format("a whole number from {} to {}", least, most) : "a whole number");
    return std::nullopt;
}

std::optional<int> Reader::ReadEnumerator(const Node& node, const Enumerators& enumerators) {
    if (const std::optional<int> value = enumerators.Parse(node.Text())) return value;
    const std::optional<int> number = ParseWhole<int>(node.Text());
    // Numbers stand for enumerators in lenient reading alone, and then just those that the
    // enumeration declares.
    if (mManner == Manner::Lenient && number && std::ranges::count(enumerators.Values(), *number) > 0) return number;
    std::string names;
    for (const std::string& name : enumerators.Names()) names += (names.empty() ? "" : ", ") + name;
    Expected(node, "one of " + names);
    return std::nullopt;
}

// {count: 3, each: {from: 10, add: 5}} gives 10, 15 and 20. The series form needs a strict reader;
// null gives no items.
std::vector<Node> Reader::ReadItems(const Node& node) {
    std::vector<Node> items(node.Items().begin(), node.Items().end());
    if (mManner == Manner::Strict && node.Find("each")) {
        Series series;
        Read(series, node);
        if (series.count > MAX_SERIES_LENGTH) Error(node, "the series is too long");
        // A count above the maximum is reported and cut off; a negative one adds nothing.
        for (int i = 0; i < std::min(series.count, MAX_SERIES_LENGTH); ++i)
            items.push_back(TermOfSeries(series.each, i));
    } else if (!node.IsList() && !node.IsNull()) {
        Expected(node, "a list");
    }
    return items;
}

// Replaces every map with a `from` by its number and rebuilds the lists and maps around it, so one
// pattern can vary several fields at once. Other scalars are the same in each term.
Node Reader::TermOfSeries(const Node& pattern, int index) {
    if (pattern.Find("from")) {
        Growth growth;
        Read(growth, pattern);
        const double exact = growth.from * std::pow(growth.times, index) + growth.add * index;
        // With from 100, times 1.1 and round 5, index 2 gives 121, then 24.2 rounded to 24, then
        // 120. A `round` of zero or less keeps the exact value.
        const double term = growth.round > 0 ? std::round(exact / growth.round) * growth.round : exact;
        // Twelve digits hide binary noise, so 0.30000000000000004 is written 0.3. The term is then
        // read like any number in a file.
        return Node::Plain(Format("{:.12g}", term), pattern.Where());
    }
    if (pattern.IsList()) {
        std::vector<Node> items;
        for (const Node& item : pattern.Items()) items.push_back(TermOfSeries(item, index));
        return Node::List(std::move(items), pattern.Where());
    }
    if (!pattern.IsMap()) return pattern;
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : pattern.Entries()) entries.push_back({key, TermOfSeries(value, index)});
    return Node::Map(std::move(entries), pattern.Where());
}

// Null leaves the reference as it is. Assets are bound at once, by name or from fields given in
// place; objects are noted with the scope for later, so slot.ref must still be valid then.
void Reader::ReadReference(const RefSlot& slot, const Node& node) {
    if (node.IsNull()) return;
    if (!mContent) return Error(node, "this file cannot refer to content");
    if (!slot.assetFolder.empty()) {
        if (node.IsList()) return Expected(node, "the name of a " + NameOfType(*slot.type) + ", or its fields");
        return mContent->BindAsset(slot, node);
    }
    if (!node.IsScalar()) return Expected(node, "the path of an object or a template");
    mContent->BindObjectLater(slot, node, mScope);
}

}  // namespace engine
