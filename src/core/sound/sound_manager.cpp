/*
 * Plays effects on a pool of sources and music on a source of its own. An effect call picks a
 * source, lets `Prepare` check it and set it up, and only then starts the clip. Volumes are the
 * product of the sound's own scale and the player's setting: effects take it once when they start,
 * music again whenever the setting changes. The pool is filled as the object becomes the instance,
 * and the saved settings are applied on the first frame, by which time the save manager must
 * exist.
 */
#include "core/sound/sound_manager.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/lookup.h"
#include "core/utils/vibration.h"

namespace Zorvan3D::inline Manager {

namespace {

// The two ends of the spatial blend: the first for 2D sounds, the second for 3D ones.
constexpr float FLAT = 0.f;
constexpr float SPATIAL = 1.f;

// Both ends count as valid. NaN fails the comparisons, so it is refused as well.
bool IsScale(float value) {
    return value >= 0.f && value <= 1.f;
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_SoundManager);

void Zorvan3D_SoundManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _prefabAudioSourceForEffects, _audioSourceBackground, _soundSO,
                  _backgroundAudioClipFor_Gameplay, _backgroundAudioClipFor_HomeScreen, _tepeportAudioClip,
                  _audioclipForStartLevel, _audioclipForStartArea, _audioClipForClearAllEnemies,
                  _audioclipForHeroBeingAttacked, _audioclipActiveABFromGearStatic, _audioClipForChangeExp,
                  _audioClipForChangeCoin, _audioClipForChangeGem, _audioClipCollectingResource, _audioClipForChangeCP,
                  _audioClipCounting, _audioClipUnlocking, _audioClipForYesButtonClick, _audioClipForNoButtonClick,
                  _audioClipForWrongButtonClick, _audioClipSelectUI);
    fields.Need(_prefabAudioSourceForEffects, _audioSourceBackground, _soundSO);
}

void Zorvan3D_SoundManager::InitAudioSources() {
    Zorvan3D_ObjectPooling::InitAschildOfParent(_prefabAudioSourceForEffects, &Object(), mMaxAudioSourceInitForEffects,
                                                mListAudioSourceForEffects, Object().Position(), true);
}

void Zorvan3D_SoundManager::OnFirstFrame() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // The saved settings are on or off, and become a scale of 1 or 0. At 0 music goes on silently,
    // while new effects are not started at all.
    SetBackgroundSoundScale(save->GetBGMSettings() ? 1.f : 0.f);
    SetEffectSoundScale(save->GetSFXSettings() ? 1.f : 0.f);
    Zorvan3D_Vibration::IsUsingVibration = save->GetHapticSettings();
}

void Zorvan3D_SoundManager::Play2DEffectSound(const Zorvan3D_AudioClipData& sound, engine::Vector3 position,
                                              float pitch) {
    // With every source busy, `IdleSource` gives null, which `Prepare` turns down, so the effect
    // is dropped.
    Play2DEffectSound(IdleSource(), sound, position, pitch);
}

void Zorvan3D_SoundManager::Play3DEffectSound(const Zorvan3D_AudioClipData& sound, engine::Vector3 position,
                                              float pitch) {
    Play3DEffectSound(IdleSource(), sound, position, pitch);
}

void Zorvan3D_SoundManager::Play2DEffectSound(Source source, const Zorvan3D_AudioClipData& sound,
                                              engine::Vector3 position, float pitch) {
    if (Prepare(source, sound, position, FLAT, pitch)) source->PlayOneShot(sound.AudioClip());
}

void Zorvan3D_SoundManager::Play3DEffectSound(Source source, const Zorvan3D_AudioClipData& sound,
                                              engine::Vector3 position, float pitch) {
    if (Prepare(source, sound, position, SPATIAL, pitch)) source->PlayOneShot(sound.AudioClip());
}

void Zorvan3D_SoundManager::PlayLoop2DEffectSound(const Zorvan3D_AudioClipData& sound, engine::Vector3 position,
                                                  float seconds, float pitch) {
    const Source source = IdleSource();
    if (!Prepare(source, sound, position, FLAT, pitch)) return;
    // The loop flag is set only after `Prepare` has accepted the source, so a refused call leaves
    // no source looping. While it repeats, the source counts as playing and `IdleSource` passes it
    // over.
    source->SetLoop(true);
    source->SetClip(sound.AudioClip());
    source->Play();
    StartRoutine(EndLoopAfter(source, seconds));
}

void Zorvan3D_SoundManager::PlaySoundForNotEnoughResource() {
    // Being static, this needs the instance to exist already.
    Instance->Play2DEffectSound(Instance->_audioClipForWrongButtonClick, Instance->Object().Position());
}

const Zorvan3D_AudioClipData& Zorvan3D_SoundManager::SoundOfChangeOf(Currentcy currency) const {
    switch (currency) {
        case Currentcy::Coin:
            return _audioClipForChangeCoin;
        case Currentcy::Ruby:
            return _audioClipForChangeGem;
        default:
            // Every currency without a case above shares the collecting sound.
            return _audioClipCollectingResource;
    }
}

void Zorvan3D_SoundManager::ControlMuteForAllEffectSounds(bool isMuted) {
    // Only pooled sources are muted, not those that callers pass in. `Prepare` does not touch the
    // mute, so it also holds for later effects until it is lifted here.
    for (const Source& source : mListAudioSourceForEffects) source->SetMute(isMuted);
}

void Zorvan3D_SoundManager::PlayBackgroundSound(const Zorvan3D_AudioClipData& music, float pitch) {
    // Music without a clip changes nothing: the current piece plays on with its own scale.
    if (!music.AudioClip()) return;
    // Kept so that a later change of the setting can work out the volume afresh. Music of scale
    // 0.8 under a setting of 0.5 plays at 0.4.
    mOriginalBackgroundSoundScale = music.VolumeScale();
    _audioSourceBackground->Stop();
    _audioSourceBackground->SetClip(music.AudioClip());
    _audioSourceBackground->SetVolume(mBackgroundSoundScale * mOriginalBackgroundSoundScale);
    _audioSourceBackground->SetPitch(pitch);
    // New music lifts a mute that was set for the piece before it.
    _audioSourceBackground->SetMute(false);
    _audioSourceBackground->Play();
}

float Zorvan3D_SoundManager::GetVolumeOfBackgroundSound() const {
    return _audioSourceBackground->Volume();
}

void Zorvan3D_SoundManager::ControlVolumeOfBackgroundSound(float volume) {
    // Neither scale is updated, so this volume lasts only until the next music starts or the
    // setting changes.
    _audioSourceBackground->SetVolume(volume);
}

void Zorvan3D_SoundManager::ControlMuteForBackgroundSound(bool isMuted) {
    _audioSourceBackground->SetMute(isMuted);
}

void Zorvan3D_SoundManager::SetBackgroundSoundScale(float scale) {
    if (!IsScale(scale)) return;
    mBackgroundSoundScale = scale;
    // Worked out from the two scales and not from the current volume, so going to 0 and back to 1
    // restores the music's own level.
    ControlVolumeOfBackgroundSound(mOriginalBackgroundSoundScale * scale);
}

void Zorvan3D_SoundManager::SetEffectSoundScale(float scale) {
    // Effects that are already playing keep the volume they started with.
    if (IsScale(scale)) mEffectSoundScale = scale;
}

const Zorvan3D_AudioClipData* Zorvan3D_SoundManager::GetAudioClipData(const std::string& name) const {
    return _soundSO->GetAudioClipData(name);
}

Zorvan3D_SoundManager::Source Zorvan3D_SoundManager::IdleSource() const {
    return OrZero(FindIf(mListAudioSourceForEffects, [](const Source& source) { return !source->IsPlaying(); }));
}

// Sets the source up for the sound, or gives false and leaves it alone when the sound is not to be played.
bool Zorvan3D_SoundManager::Prepare(Source source, const Zorvan3D_AudioClipData& sound, engine::Vector3 position,
                                    float spatialBlend, float pitch) {
    // The null check must come before `IsPlaying`. A busy source is refused so that its current
    // sound keeps its position, volume and pitch.
    if (mEffectSoundScale == 0.f || !source || source->IsPlaying() || !sound.AudioClip()) return false;
    source->Object().SetPosition(position);
    // A pooled source still has the values of its last effect, so volume, blend and pitch are all
    // set anew.
    source->SetVolume(sound.VolumeScale() * mEffectSoundScale);
    source->SetSpatialBlend(spatialBlend);
    source->SetPitch(pitch);
    return true;
}

engine::Routine Zorvan3D_SoundManager::EndLoopAfter(Source source, float seconds) {
    co_await engine::Seconds(seconds);
    // Clearing the flag, instead of stopping the source, lets the pass under way play to its end.
    source->SetLoop(false);
}

}  // namespace Zorvan3D::inline Manager
