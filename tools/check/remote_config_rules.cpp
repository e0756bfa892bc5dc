/*
 * Checks the shipped remote configuration in stages: that the file exists and can be read, that it
 * parses as a JSON object, and that ReadRemoteKeys accepts it after a fetch and an activation.
 * Each stage needs the one before, so the first failure is reported and ends the check.
 */
#include "check/authoring_rule.h"
#include "engine/base/text.h"
#include "engine/content/json.h"
#include "engine/content/yaml.h"
#include "engine/online/backend.h"
#include "services/remote/remote_data.h"

namespace Zorvan3D::inline Tools {

namespace {

constexpr auto REMOTE_CONFIG_FILE = "remote_config";

// The game would take the shipped remote configuration as failed, and with it every advert.
void CheckRemoteConfiguration(engine::Content& content) {
    engine::Errors& errors = content.Problems();
    const engine::ContentFiles::File* file = content.Files().Find(REMOTE_CONFIG_FILE);
    if (!file) return errors.Add(engine::Origin::Of("content"), "there is no remote_config.json");
    const engine::TextFile text = engine::ReadTextFile(file->path, engine::RemoteConfig::MAX_BYTES);
    if (!text.IsRead()) return errors.Add(file->origin, "the file " + text.problem);
    engine::JsonProblem problem;
    const std::optional<engine::Node> config = engine::ParseJson(text.text, &problem);
    if (!config) return errors.Add({file->origin.file, problem.line}, problem.message);
    if (!config->IsMap()) return errors.Add(file->origin, "the remote configuration is an object of keys");

    // ReadRemoteKeys is not handed the parsed node, so the fetch and the activation have to come
    // before it. Nothing here waits for them: both must have done their work when they return.
    engine::RemoteConfig::Fetch({});
    engine::RemoteConfig::Activate({});
    DataFromFRC data;
    if (const std::string malformed = ReadRemoteKeys(data); !malformed.empty()) {
        errors.Add(file->origin,
                   engine::Format("\"{}\" is malformed, so the remote configuration would not load", malformed));
    }
}

const AuthoringRule REMOTE_CONFIG("remote configuration", CheckRemoteConfiguration);

}  // namespace

}  // namespace Zorvan3D::inline Tools
