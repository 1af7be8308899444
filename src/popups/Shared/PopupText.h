#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class SoundManager;

/// What every popup does with texts and sounds, without caring whether the services still exist.
namespace popups {

/// The player's text of `key` with its placeholders filled; "missing" while no table is loaded.
std::string Localized(std::string_view key, const std::vector<std::string>& values = {});
/// The same, upper-cased in the player's culture.
std::string LocalizedUpper(std::string_view key, const std::vector<std::string>& values = {});
/// `text` upper-cased in the player's culture.
std::string Upper(std::string_view text);
/// Plays one of the sound manager's effects when there is a sound manager.
void Play(void (SoundManager::*sound)());

}  // namespace popups
}  // namespace qv
