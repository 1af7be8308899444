#include "kit/TouchArea.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "kit/Type.h"

namespace qv::kit {

void FitTouchArea(Node& control) {
    Node* area = control.Find(TouchAreaName);
    if (!area) {
        // Only controls ask for one; a plain label or panel keeps none.
        if (!control.Get<qv::Button>()) return;
        area = &control.AddChild(TouchAreaName);
        area->Add<Picture>().SetColor(Color::Clear);
    }
    const Vec2 size = control.Size();
    area->SetAnchors({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetPosition({0, 0});
    area->SetSize({std::max(size.x, space::Touch), std::max(size.y, space::Touch)});
}

}  // namespace qv::kit
