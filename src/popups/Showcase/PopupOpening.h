#pragma once

#include <functional>

namespace qv {

class QVPopupBase;

/// Runs `opened` once `popup`'s own slide-in has ended, however it was asked to show: the menu shows every popup
/// through the base, so what a popup draws after sliding in hangs on its own opening notice.
void WhenOpened(QVPopupBase& popup, std::function<void()> opened);

}  // namespace qv
