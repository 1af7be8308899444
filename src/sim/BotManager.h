#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

/// The opponents' difficulty table: rows of five tuning values with a trophy rank, loaded once at launch.
class BotManager {
public:
    static BotManager& Instance();

    /// Loads the text resource "bot_config". False, with an error logged, when it is missing, malformed, empty or
    /// repeats a key; the table then stays as it was.
    bool LoadBotConfig();
    /// The same from the text itself.
    bool LoadBotConfig(std::string_view text);
    /// The key of the row nearest to `rank`, split at "_"; ties go to the earlier row. A single empty text when no row
    /// lies within 9999999.
    std::vector<std::string> GetBotConfig(int rank) const;
    bool IsReady() const { return isReady; }

private:
    std::vector<std::pair<std::string, int>> BotRanks;
    bool isReady = false;
};

}  // namespace qv
