#pragma once

#include "career/hand.h"

namespace Zorvan3D::inline Tools {

// A player from an empty save, by touches alone: the tutorials, then level after level of the campaign, and between
// them whatever the home screen pays and sells for what the levels earned. It never pays with real money, and waits
// out a chest's timer by leaving the game while the clock runs. It prints a row a level played.
class Career {
public:
    Career(Driver& driver, float hours);

    // Until the campaign is finished, or the hours of the device's clock or the most plays have run out. A Failure when
    // the career is stuck.
    void Run();

    static constexpr int MOST_LEVEL_PLAYS = 70;

private:
    void Play();
    void PlayLevel();
    void LeaveResult(bool isWin);
    void PrintRow(const std::string& outcome, float seconds, const std::string& health);
    void PrintEventRow(const std::string& outcome, float seconds, const std::string& health);
    std::string Standing(const std::string& outcome, float seconds, const std::string& health);
    void PrintVerdict();
    bool IsFinished() const;
    double HoursPassed();

    Hand mHand;
    double mHours;
    engine::DateTime mStart;
    int mPlays = 0;  // of the campaign's levels
    int mEventPlays = 0;
    bool mMayPlayEvent = false;  // once after each won level of the campaign
    int mAttempt = 0;            // of the level being played, from 1
    int mLastLevel = -1;         // the campaign's count of the level played last
    bool mHasRested = false;     // for a chest, since the last level played
    std::string mPower = "-";    // of the backpack, when the level started
    int mSpent = 0;              // at home before the level, in coins' worth
};

}  // namespace Zorvan3D::inline Tools
