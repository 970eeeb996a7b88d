#pragma once
// The war reports composed in the test language of their own tables, from a war record between
// Ostland (the human, player 1) and Westmark (player 2); the target cell names the city Port Arlen,
// the commander General Voss and a site of resource kind 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/zorv_handler.h"
#include "texts/war_news_texts.h"

namespace gridfront::testing_texts {

// Record edits the tables share.
inline void LostAll(Zorv_Handler& s) { s.wLoadedUnitLostCompletely = 1; }  // the carried army
inline void LostSome(Zorv_Handler& s) { s.wLoadedUnitCasualty = 3; }
inline void Helicopters(Zorv_Handler& s, int lost) { s.wTransportHelicoptersAttackerLost() = lost; }
inline void Salvo(Zorv_Handler& s, int launched, int intercepted, int hit) {
    s.wBallisticAttackerLost() = launched;
    s.wMissilesIntercepted = intercepted;
    s.wMissilesHit = hit;
}

class WarNewsTest : public ::testing::Test {
protected:
    WarNewsTest() { Reset(); }

    // One row of a table: an action, its result and rank, what the record holds besides the
    // defaults (nullptr: nothing), and the text expected.
    struct Case {
        int action;
        bool success;
        int rank;
        void (*record)(Zorv_Handler&);
        std::string expected;
    };
    using Composer = std::string (*)(const Zorv_Handler&, int, bool, int);

    // Each case from a fresh record.
    void Check(Composer compose, const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            Reset();
            if (c.record != nullptr) c.record(s);
            EXPECT_EQ(compose(s, c.action, c.success, c.rank), c.expected)
                << "action " << c.action << (c.success ? " succeeded" : " failed") << ", rank " << c.rank;
        }
    }

    void Reset() {
        s.ClearWarRecord();
        s.Attacker.CountryName = s.warAttackerName = "Ostland";
        s.Defender.CountryName = s.warDefenderName = "Westmark";
        s.X.PlayerID = 1;
        s.warPrimaryCountryID = 1;
        s.Y.PlayerID = 2;
        s.TileZ.CityName = "Port Arlen";
        s.TileZ.UnitsGeneralName = "General Voss";
        s.TileZ.ResourceType = 3;
    }

    IdLanguage language{WarNewsTexts()};
    Zorv_Handler s;
};

}  // namespace gridfront::testing_texts
