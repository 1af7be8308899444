#include "model/LeagueUser.h"

#include "model/JsonRead.h"

namespace qv {
namespace {

// These keys count only when the server gives them above 0.
int PositiveOr(const JsonReader& json, std::string_view key, int fallback) {
    const int value = json.Int(key);
    return value > 0 ? value : fallback;
}

}  // namespace

LeagueUser::LeagueUser(const JsonReader& json)
    : UId(json.String("uid")),
      Nickname(json.String("nickname")),
      Trophy(json.Int("trophy")),
      DeltaCoin(PositiveOr(json, "delta_coin", 0)),
      Rank(PositiveOr(json, "rank", -1)),
      League(PositiveOr(json, "league", 0)),
      SelectedBar(PositiveOr(json, "selected_bar", 1)) {}

}  // namespace qv
