#pragma once

#include "frame/QVConstantsFwd.h"

namespace qv {

/// The bus types that the player store posts.
namespace StoreNotifications {

inline constexpr auto NeedForceUpdate = static_cast<QVConstants::NotifType>(5);
inline constexpr auto NavigateToMenu = static_cast<QVConstants::NotifType>(28);
inline constexpr auto ShowAlertPopup = static_cast<QVConstants::NotifType>(45);
inline constexpr auto ShowTopAlert = static_cast<QVConstants::NotifType>(46);
inline constexpr auto GroupParamsReceived = static_cast<QVConstants::NotifType>(55);

}  // namespace StoreNotifications
}  // namespace qv
