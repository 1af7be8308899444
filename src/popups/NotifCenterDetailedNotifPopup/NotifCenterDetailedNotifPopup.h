#pragma once

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"

namespace qv {

class Text;

/// The whole text of one detailed announcement. An id that the profile lacks shows an empty page. Main thread only.
class NotifCenterDetailedNotifPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "NotifCenterDetailedNotifPopup";

    Ref<Text> HeaderText, Desc;

    void Init(int announcementId);
    void CloseClicked();

    void Start() override;
};

void BuildNotifCenterDetailedNotifPopup(Node& root);

}  // namespace qv
