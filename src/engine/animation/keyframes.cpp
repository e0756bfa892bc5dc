/*
 * Reads a track's keys from content, reporting a bad key and going on with the next, and returns
 * at least one key because Track::Sample needs one.
 */
#include "engine/animation/keyframes.h"

namespace engine {

std::vector<Track::Key> ReadKeys(const Node& node, Reader& reader, KeyValueReader readValue) {
    // Only a map as first item means keys; a plain list such as `[1, 2]` is itself one value.
    const bool isKeyed = !node.Items().empty() && node.Items().front().IsMap();
    if (!isKeyed) return {{0.f, readValue(node, reader)}};

    std::vector<Track::Key> keys;
    for (const Node& item : node.Items()) {
        if (item.Entries().size() != 1) {
            reader.Expected(item, "a key of the form 'time: value'");
            continue;
        }
        const auto& [time, value] = item.Entries().front();
        float at = 0.f;
        reader.Read(at, Node::Plain(time, item.Where()));
        // Equal times are refused too, since Track divides by the gap between neighbours.
        if (at < 0.f || at > 1.f || (!keys.empty() && at <= keys.back().at)) {
            reader.Error(item, "the times of keys must rise, from 0 to 1");
            continue;
        }
        keys.push_back({at, readValue(value, reader)});
    }
    if (keys.empty()) keys.emplace_back();
    return keys;
}

}  // namespace engine
