#pragma once

#include <string>

#include "kit/Kit.h"

namespace qv::tour {

/// Places `piece` with its upper left corner at (x, y) of the screen, counted from the top as the look's
/// positions are.
kit::Piece Place(kit::Piece piece, float x, float y);
/// A section's caption with a rule under it, as the kit sheet heads its groups.
void Caption(Node& screen, std::string text, float x, float y, float width);
/// The menu's night sky, over the whole screen.
void Backdrop(Node& screen);

void BuildKitSheet(Node& screen);
void BuildArtSheet(Node& screen);
/// A menu page behind an open alert.
void BuildAlertScene(Node& screen);
/// Each popup as it stands once shown, over what it covers.
void BuildRetreatScene(Node& screen);
void BuildNoConnectionScene(Node& screen);
void BuildForceUpdateScene(Node& screen);
void BuildRateScene(Node& screen);
void BuildChangeNicknameScene(Node& screen);
void BuildProfileScene(Node& screen);
void BuildLevelUpScene(Node& screen);
/// The shop page over a small priced catalogue.
void BuildShopScene(Node& screen);
/// The same, scrolled to its gems with the section lit.
void BuildShopGemsScene(Node& screen);
/// The launch screen while it checks the connection, and with the nickname entry in.
void BuildLaunchScene(Node& screen);
void BuildLaunchNicknameScene(Node& screen);

}  // namespace qv::tour
