#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"

namespace qv {

class EmojiBubble;
class MatchData;
class Picture;
class Text;

/// The strip over the field: both sides' trophies, nicknames and scores, and their emote bubbles.
class GameHeader : public QVBaseBehaviour {
public:
    Text* P1Rank = nullptr;
    Text* P1Nickname = nullptr;
    Text* P1Score = nullptr;
    Text* P2Rank = nullptr;
    Text* P2Nickname = nullptr;
    Text* P2Score = nullptr;
    Text* PingText = nullptr;
    EmojiBubble* P1Bubble = nullptr;
    EmojiBubble* P2Bubble = nullptr;
    /// The first letter of each nickname on its avatar badge.
    Text* P1Initial = nullptr;
    Text* P2Initial = nullptr;
    /// The name plates, dressed by theme from `ThemePlates`.
    std::vector<Picture*> Plates;
    std::vector<std::string> ThemePlates;

    struct Arranged {
        std::string text;
        int fontSize = 30;
    };
    /// A long nickname broken into two lines at its most balanced space, with the size its longer line allows.
    static Arranged ArrangeText(std::string_view nick);
    static int FindFontSize(size_t length);
    /// A text's length as sizes are chosen by it: in 16-bit units, so that a letter is one whatever its bytes.
    static size_t Length(std::string_view text);
    /// The first letter of an upper-cased nickname, whole even when it takes several bytes.
    static std::string Initial(std::string_view nick);

    void Init(const MatchData& m, QVConstants::ThemeType theme);
    void UpdateMatch(const MatchData& m);
    void UpdatePing(int ping);
};

}  // namespace qv
