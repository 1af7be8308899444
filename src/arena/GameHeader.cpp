/*
 * Fills the strip over the field from MatchData. Init dresses the texts and plates for the theme
 * and then runs UpdateMatch, which can be called again alone when the match data changes.
 * Nicknames are upper-cased, then broken into lines by ArrangeText, which measures with Length and
 * picks a size with FindFontSize. A label that is not set is skipped.
 */
#include "arena/GameHeader.h"

#include <cstdlib>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVLocalizationManager.h"
#include "model/MatchData.h"

namespace qv {

size_t GameHeader::Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the letter takes. Four-byte letters count as two
        // units, as in UTF-16, so an accented Latin letter adds 1 and a smiley adds 2.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

int GameHeader::FindFontSize(size_t n) {
    if (n < 12) return 30;
    if (n == 12) return 28;
    if (n == 13) return 25;
    if (n == 14) return 24;
    if (n <= 16) return 23;
    return 20;
}

GameHeader::Arranged GameHeader::ArrangeText(std::string_view nick) {
    if (Length(nick) <= 14 || nick.find(' ') == std::string_view::npos)
        return {std::string(nick), FindFontSize(Length(nick))};
    std::vector<std::string_view> words;
    for (size_t start = 0;;) {
        const size_t space = nick.find(' ', start);
        words.push_back(nick.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    if (words.size() == 2) {
        return {std::string(words[0]) + "\n" + std::string(words[1]),
                FindFontSize(std::max(Length(words[0]), Length(words[1])))};
    }
    // Spaces are left out of the total. For words of 4, 5, 2 and 6 letters it is 17, and the cuts
    // give imbalances of 9, 1 and 5; the break goes after the second word, and the longer line, 9,
    // gets size 30.
    size_t total = 0;
    for (auto word : words) total += Length(word);
    size_t best = 0, bestLeft = 0, left = 0;
    long bestImbalance = -1;
    // Stops before the last word, so that one is left for the second line; on a tie the earlier
    // cut stays.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        left += Length(words[i]);
        const long imbalance = std::labs(static_cast<long>(left) - static_cast<long>(total - left));
        if (bestImbalance < 0 || imbalance < bestImbalance) bestImbalance = imbalance, best = i, bestLeft = left;
    }
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i == best + 1 ? "\n" : " ";
        text += words[i];
    }
    return {text, FindFontSize(std::max(bestLeft, total - bestLeft))};
}

std::string GameHeader::Initial(std::string_view nick) {
    if (nick.empty()) return "";
    const auto lead = static_cast<unsigned char>(nick[0]);
    const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::string(nick.substr(0, std::min(bytes, nick.size())));
}

void GameHeader::Init(const MatchData& m, QVConstants::ThemeType theme) {
    const Color color = theme == QVConstants::ThemeType::Light ? Color::Black : Color::White;
    for (Text* text : {P1Rank, P1Nickname, P2Rank, P2Nickname, PingText}) {
        if (!text) continue;
        // Dark letters on the light plates read best without the dark outline. The style goes first, as it brings
        // its own colour.
        if (theme == QVConstants::ThemeType::Light) {
            TextStyle style = text->Style();
            style.outline = 0;
            style.shadow = {0, 0};
            text->SetStyle(style);
        }
        text->SetColor(color);
    }
    // The theme's number is the index into ThemePlates, so that list must follow the enum's order;
    // a theme beyond its end leaves the plates as built.
    const auto index = static_cast<size_t>(theme);
    for (Picture* plate : Plates)
        if (index < ThemePlates.size()) plate->SetSprite(ThemePlates[index]);
    UpdateMatch(m);
}

void GameHeader::UpdateMatch(const MatchData& m) {
    const auto nick = [](Text* label, const std::string& name) {
        if (!label) return;
        // Upper-cased before measuring, because the change can alter a name's length and the size
        // must suit what is shown.
        const Arranged arranged = ArrangeText(QVLocalizationManager::Instance()->UpperCase(name));
        label->SetText(arranged.text);
        label->SetFontSize(static_cast<float>(arranged.fontSize));
    };
    if (P1Rank) P1Rank->SetText(std::to_string(m.P1.Trophy));
    if (P1Score) P1Score->SetText(std::to_string(m.P1.Score));
    nick(P1Nickname, m.P1.Nickname);
    if (P2Rank) P2Rank->SetText(std::to_string(m.P2.Trophy));
    if (P2Score) P2Score->SetText(std::to_string(m.P2.Score));
    nick(P2Nickname, m.P2.Nickname);
    auto* texts = QVLocalizationManager::Instance();
    if (P1Initial) P1Initial->SetText(Initial(texts->UpperCase(m.P1.Nickname)));
    if (P2Initial) P2Initial->SetText(Initial(texts->UpperCase(m.P2.Nickname)));
}

void GameHeader::UpdatePing(int ping) {
    if (PingText) PingText->SetText(std::to_string(ping));
}

}  // namespace qv
