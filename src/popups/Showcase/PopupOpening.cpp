/*
 * Passes a PopupOpened notice on to the callback only when its sender is the given popup, as other
 * popups' openings carry the same type.
 */
#include "popups/Showcase/PopupOpening.h"

#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVPopupBase.h"

namespace qv {

void WhenOpened(QVPopupBase& popup, std::function<void()> opened) {
    popup.subscribeNotification(QVConstants::NotifType::PopupOpened,
                                [&popup, opened = std::move(opened)](const Notification& n) {
                                    if (n.Sender.Get() == &popup) opened();
                                });
}

}  // namespace qv
