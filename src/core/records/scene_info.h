#pragma once

namespace Zorvan3D {

// Where the player stands in one game mode. Maps, levels and areas count from 0.
class Zorvan3D_SceneInfo {
public:
    int MapIndex() const { return mMapIndex; }
    int LevelIndex() const { return mLevelIndex; }
    int CurrentArea() const { return mCurrentArea; }
    int MaxLevelForThisMap() const { return mMaxLevelForThisMap; }
    int MaxAreaForThisLevel() const { return mMaxAreaForThisLevel; }

    void SetMapIndex(int index) { mMapIndex = index; }
    void SetLevelIndex(int index) { mLevelIndex = index; }
    void SetCurrentArea(int index) { mCurrentArea = index; }
    void SetMaxLevelForThisMap(int count) { mMaxLevelForThisMap = count; }
    void SetMaxAreaForThisLevel(int count) { mMaxAreaForThisLevel = count; }

private:
    int mMapIndex = 0;
    int mLevelIndex = 0;
    int mCurrentArea = 0;
    int mMaxLevelForThisMap = 0;  // the campaign's count of levels, but an event's last level
    int mMaxAreaForThisLevel = 0;
};

}  // namespace Zorvan3D
