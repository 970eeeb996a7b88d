/*
 * Turns numbers from a war record into finished report sentences for both the attacker's and the
 * observer's reports. Rank and result are first reduced to a text id by ByRank and the functions
 * built on it; Text then fetches that id and runs the fillings over it. CommandoReport and
 * MinesReport join several such texts and decide whether the losses line is due, but they leave
 * adding it to the caller. Nothing here keeps state between calls, so the order of calls is free.
 */
#include "texts/war_news_parts.h"

#include <algorithm>

#include "localisation/text.h"
#include "state/war_record.h"

namespace gridfront::News::detail {

std::string Filled(std::string text, const Fills& fills) {
    // Each filling works on the result of the one before, so a value that contains a later
    // placeholder has that replaced too.
    for (const auto& fill : fills) text = ReplaceAll(std::move(text), fill.placeholder, fill.value);
    return text;
}

std::string Text(int n, const Fills& fills) { return Filled(GameText(GameTextId(n)), fills); }

std::string LossesLine() { return std::string(kBreak) + Text(10722); }

std::string CarriedArmyLine(const WarRecord& r) {
    if (r.wLoadedUnitLostCompletely == 1) return std::string(kBreak) + Text(11680);
    // Any value of wLoadedUnitLostCompletely other than 0 and 1 yields no line, whatever the
    // casualties.
    if (r.wLoadedUnitLostCompletely == 0 && r.wLoadedUnitCasualty >= 1) return std::string(kBreak) + Text(11681);
    return {};
}

std::string FallbackText(bool success, std::string_view primaryCountry, std::string_view targetCountry) {
    return Text(success ? 10730 : 10731,
                {{"{primaryCountry}", std::string(primaryCountry)}, {"{targetCountry}", std::string(targetCountry)}});
}

int ByRank(int rank, int low, int high, int first, int other, int step) {
    return rank >= low && rank <= high ? first + step * (rank - low) : other;
}

int BattleText(const BattleTexts& texts, bool won, int rank, bool fortified) {
    // For the row of action 100 in the attacker's table, a defeat of rank 7 gives 10757 + 2 =
    // 10759, and 10760 when fortified.
    const int id = won ? ByRank(rank, 1, 5, texts.wonFirst, texts.wonOther, texts.step)
                       : ByRank(rank, 6, 10, texts.lostFirst, texts.lostOther, texts.step);
    // The step doubles as the sign that fortified texts exist; with step 1, id + 1 would be the
    // text of the next rank.
    return fortified && texts.step == 2 ? id + 1 : id;
}

int RangedStrikeText(int base, bool success, int rank, bool topFromEight) {
    if (!success) return base;
    return ByRank(topFromEight ? std::min(rank, 8) : rank, 3, 8, base + 2, base + 1);
}

// One helicopter means 13 men, two mean 26 and four are capped from 52 to 50. Heavy() therefore
// holds from the second helicopter on.
RaidLosses RaidLossesOf(const WarRecord& r) {
    RaidLosses losses;
    losses.helicopters = r.wTransportHelicoptersAttackerLost();
    // Wider than int: a damaged record may hold any count.
    if (losses.helicopters >= 1) losses.troops = static_cast<int>(std::min<long long>(13LL * losses.helicopters, 50));
    return losses;
}

Report CommandoReport(const CommandoTexts& texts, const RaidLosses& losses, bool success, const std::string* target) {
    const auto sentence = [target](int n, Fills fills) {
        if (target != nullptr) fills.insert(fills.begin(), {"{targetCountry}", *target});
        return Text(n, fills);
    };
    const Fills lost = {{"{helicoptersLost}", Number(losses.helicopters)}, {"{troopsLost}", Number(losses.troops)}};
    // Heavy losses replace the report only for a failed raid. A success with the same losses still
    // tells the helicopters and then the result.
    if (!success && losses.Heavy()) return {sentence(texts.heavy, lost), false};
    Report report;
    if (losses.helicopters >= 1) report.text = sentence(texts.helicopters, lost) + std::string(kBreak);
    report.text += success ? sentence(texts.success, {{"{turnsLost}", Number(1)}}) : sentence(texts.failure, {});
    // Set even when no helicopter fell; only the heavy-loss report goes without the losses line.
    report.losses = true;
    return report;
}

Report MinesReport(const MineTexts& texts, int outcome, bool success) {
    const std::string head = outcome == 1 ? Text(texts.headOne) : outcome == 2 ? Text(texts.headTwo) : std::string();
    return {head + std::string(kBreak) + Text(success ? texts.success : texts.failure), outcome == 2};
}

}  // namespace gridfront::News::detail
