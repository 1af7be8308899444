#pragma once

#include "frame/QVBaseBehaviour.h"

namespace qv {

/// The base of the three main pages: what a page hears from the page view.
class QVMainPageBase : public QVBaseBehaviour {
public:
    bool IsSelected = false;

    virtual void PauseAnims() {}
    virtual void ResumeAnims() {}
    /// Overrides keep setting the flag as these do.
    virtual void PageSelected() { IsSelected = true; }
    virtual void PageDeSelected() { IsSelected = false; }
};

}  // namespace qv
