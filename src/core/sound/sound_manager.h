#pragma once

#include "core/game_consts.h"
#include "core/sound/sounds_so.h"
#include "core/utils/object_pooling.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// Plays every sound of the game, on one music source and a fixed number of effect sources. An effect is dropped when
// it has no clip, when effects are switched off, or when every source is busy.
class Zorvan3D_SoundManager : public engine::SingleInstance<Zorvan3D_SoundManager, engine::Lifetime::Run> {
public:
    using Source = engine::Ref<engine::AudioSource>;

    void Describe(engine::Fields& fields) override;

    // A 2D sound is heard alike from anywhere.
    void Play2DEffectSound(const Zorvan3D_AudioClipData& sound, engine::Vector3 position = {}, float pitch = 1.f);
    void Play3DEffectSound(const Zorvan3D_AudioClipData& sound, engine::Vector3 position, float pitch = 1.f);
    // On the caller's own source, unless that is still playing.
    void Play2DEffectSound(Source source, const Zorvan3D_AudioClipData& sound, engine::Vector3 position,
                           float pitch = 1.f);
    void Play3DEffectSound(Source source, const Zorvan3D_AudioClipData& sound, engine::Vector3 position,
                           float pitch = 1.f);
    // Repeats for so many seconds of game time, and then finishes its pass.
    void PlayLoop2DEffectSound(const Zorvan3D_AudioClipData& sound, engine::Vector3 position, float seconds,
                               float pitch = 1.f);
    static void PlaySoundForNotEnoughResource();
    // What a change of this currency's balance sounds like.
    const Zorvan3D_AudioClipData& SoundOfChangeOf(Currentcy currency) const;
    void ControlMuteForAllEffectSounds(bool isMuted);

    void PlayBackgroundSound(const Zorvan3D_AudioClipData& music, float pitch = 1.f);
    float GetVolumeOfBackgroundSound() const;
    // The source's own volume, whatever the player's setting.
    void ControlVolumeOfBackgroundSound(float volume);
    void ControlMuteForBackgroundSound(bool isMuted);

    // The player's settings. A value outside 0 to 1 is ignored.
    float BackgroundSoundScale() const { return mBackgroundSoundScale; }
    void SetBackgroundSoundScale(float scale);
    float EffectSoundScale() const { return mEffectSoundScale; }
    void SetEffectSoundScale(float scale);

    const Zorvan3D_AudioClipData* GetAudioClipData(const std::string& name) const;

    // The sounds that the whole game shares.
    Zorvan3D_AudioClipData _backgroundAudioClipFor_Gameplay;
    Zorvan3D_AudioClipData _backgroundAudioClipFor_HomeScreen;
    Zorvan3D_AudioClipData _tepeportAudioClip;
    Zorvan3D_AudioClipData _audioclipForStartLevel;
    Zorvan3D_AudioClipData _audioclipForStartArea;
    Zorvan3D_AudioClipData _audioClipForClearAllEnemies;
    Zorvan3D_AudioClipData _audioclipForHeroBeingAttacked;
    Zorvan3D_AudioClipData _audioclipActiveABFromGearStatic;
    Zorvan3D_AudioClipData _audioClipForChangeExp;
    Zorvan3D_AudioClipData _audioClipForChangeCoin;
    Zorvan3D_AudioClipData _audioClipForChangeGem;
    Zorvan3D_AudioClipData _audioClipCollectingResource;
    Zorvan3D_AudioClipData _audioClipForChangeCP;
    Zorvan3D_AudioClipData _audioClipCounting;
    Zorvan3D_AudioClipData _audioClipUnlocking;
    Zorvan3D_AudioClipData _audioClipForYesButtonClick;
    Zorvan3D_AudioClipData _audioClipForNoButtonClick;
    Zorvan3D_AudioClipData _audioClipForWrongButtonClick;
    Zorvan3D_AudioClipData _audioClipSelectUI;

private:
    void OnBecomeInstance() override { InitAudioSources(); }
    void OnFirstFrame() override;
    void InitAudioSources();
    Source IdleSource() const;
    bool Prepare(Source source, const Zorvan3D_AudioClipData& sound, engine::Vector3 position, float spatialBlend,
                 float pitch);
    static engine::Routine EndLoopAfter(Source source, float seconds);

    engine::Ref<engine::SceneObject> _prefabAudioSourceForEffects;
    Source _audioSourceBackground;
    engine::Ref<Zorvan3D_SoundsSO> _soundSO;

    Pool<engine::AudioSource> mListAudioSourceForEffects;
    int mMaxAudioSourceInitForEffects = 32;
    float mOriginalBackgroundSoundScale = 1.f;  // of the music that is playing
    float mBackgroundSoundScale = 1.f;
    float mEffectSoundScale = 1.f;
};

}  // namespace Zorvan3D::inline Manager
