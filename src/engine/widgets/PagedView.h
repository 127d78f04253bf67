#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/widgets/ScrollMotion.h"

inline namespace engine {

/// Shows one page at a time in its node; a swipe to the side turns to the next.
class PagedView : public PointerHandler {
public:
    struct View {
        /// A child of the node. Its children are the pages, which the view places, sizes, and hides when out of sight.
        Node* content = nullptr;
    };

    explicit PagedView(View view) : view(view) {}

    /// Raised as soon as another page is bound to be the one shown.
    Event<int> onPageChanged;

    Node& Content() const { return *view.content; }
    int PageCount() const;
    /// From 0.
    int CurrentPage() const { return currentPage; }
    /// An index beyond the ends means the first or the last page.
    void GoToPage(int index, bool animate = true);
    void Next() { GoToPage(currentPage + 1); }
    void Previous() { GoToPage(currentPage - 1); }

    bool TakesPresses() const override { return false; }
    bool TakesDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void OnResized() override { GoToPage(currentPage, false); }

private:
    void OnUpdate() override;

    float PageWidth() const;
    float FingerOf(const PointerEvent& event) const;
    int PageAfterSwipe() const;
    void PlacePages();

    View view;
    ScrollMotion motion;
    int currentPage = 0;
    int placedPages = 0;
    double nextWheelTime = 0;
};

}  // namespace engine
