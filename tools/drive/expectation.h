#pragma once

#include "drive/command.h"

namespace Zorvan3D::inline Tools {

// A query followed by the value that it should give. A list gives a value when one of its items is that value, or has
// it as a column. ">5" is given by any larger number, "<5" by any smaller one.
class Expectation {
public:
    explicit Expectation(const Words& words) : mQuery(words.Without(0, 1)), mValue(words.Text(words.Count() - 1)) {}

    bool Holds(Driver& driver) {
        mFound = Query::Run(driver, mQuery);
        const auto* items = std::get_if<std::vector<std::string>>(&mFound);
        if (!items) return Matches(std::get<std::string>(mFound));
        return std::ranges::any_of(*items, [&](const std::string& item) {
            return engine::Contains('\t' + item + '\t', '\t' + mValue + '\t');
        });
    }

    [[noreturn]] void Fail() const {
        const auto* items = std::get_if<std::vector<std::string>>(&mFound);
        engine::Fail(items ? "found only:\n" + engine::Join(*items, "\n")
                           : engine::Format("found \"{}\"", std::get<std::string>(mFound)));
    }

private:
    bool Matches(const std::string& found) const {
        const bool isAbove = mValue.starts_with('>');
        const auto bound = isAbove || mValue.starts_with('<') ? engine::ParseFloat(mValue.substr(1)) : std::nullopt;
        const auto number = engine::ParseFloat(found);
        if (!bound) return found == mValue;
        return number && (isAbove ? *number > *bound : *number < *bound);
    }

    Words mQuery;
    std::string mValue;
    Answer mFound;
};

}  // namespace Zorvan3D::inline Tools
