/*
 * Shows the children of its content as pages side by side and slides between them. `motion` holds
 * the scroll offset: `GoToPage` gives it a range and a goal, `OnUpdate` advances it, and
 * `PlacePages` moves the content to match. A drag lets the finger lead the motion, and its end
 * picks a page to settle on. `currentPage` changes as soon as a turn is decided, before the slide
 * arrives.
 */
#include "engine/widgets/PagedView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

inline namespace engine {

namespace {

/// A swipe faster than this turns the page however short it was.
constexpr float FLICK_SPEED = 400;
/// A slow swipe turns the page once it has gone this share of its width.
constexpr float TURNING_SHARE = 0.3f;
/// One turn of a wheel sends many notches, which must not rush through all the pages.
constexpr double WHEEL_PAUSE_SECONDS = 0.3;

}  // namespace

void PagedView::OnAttach() {
    PointerHandler::OnAttach();
    GetNode().ClipChildren();
    Content().SetPivot(Anchor::Center).Stretch();
}

int PagedView::PageCount() const {
    return Content().ChildCount();
}

float PagedView::PageWidth() const {
    // At least 1, because `PageAfterSwipe` divides by it and the node may have no width.
    return std::max(1.f, ScrollMotion::OnWholePixels(GetNode().Size().x));
}

void PagedView::GoToPage(int index, bool animate) {
    // Without pages the current page is 0.
    const int lastPage = std::max(0, PageCount() - 1);
    const int before = std::exchange(currentPage, std::clamp(index, 0, lastPage));
    const float offset = static_cast<float>(currentPage) * PageWidth();
    motion.SetRange(static_cast<float>(lastPage) * PageWidth(), PageWidth());
    animate&& IsEnabled() ? motion.SettleAt(offset) : motion.RestAt(offset);
    PlacePages();
    // Raised last, so that listeners find the pages already placed.
    if (currentPage != before) onPageChanged.Raise(currentPage);
}

void PagedView::PlacePages() {
    const float width = PageWidth();
    const float offset = ScrollMotion::OnWholePixels(motion.Position());
    Content().SetX(-offset);
    placedPages = PageCount();
    for (int index = 0; index < placedPages; ++index) {
        const float start = static_cast<float>(index) * width;
        // With pages 400 wide and an offset of 100, pages 0 and 1 are 100 and 300 away and show,
        // while page 2 at 700 does not. At rest the neighbours are a full width away and hidden.
        const bool inSight = std::abs(start - offset) < width - 0.1f;
        Node& page = Content().Child(index).SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
        page.SetSizeDelta({}).SetPosition({start, 0}).Group().SetAlpha(inSight ? 1 : 0);
    }
}

void PagedView::OnUpdate() {
    // Pages were added or removed since they were last placed.
    if (placedPages != PageCount()) GoToPage(currentPage, false);
    if (motion.IsResting()) return;
    motion.Advance();
    PlacePages();
}

void PagedView::OnDisable() {
    if (!IsDestroyed()) GoToPage(currentPage, false);
}

bool PagedView::TakesDrag(Vec2 direction) const {
    // Mostly vertical drags are left to other handlers.
    return PageCount() > 1 && std::abs(direction.x) > std::abs(direction.y);
}

float PagedView::FingerOf(const PointerEvent& event) const {
    // Negated because the offset grows as the finger moves left.
    return -GetNode().FromCanvas(event.position).x;
}

void PagedView::OnBeginDrag(const PointerEvent& event) {
    motion.Grab(FingerOf(event));
}

void PagedView::OnDrag(const PointerEvent& event) {
    motion.Follow(FingerOf(event));
}

void PagedView::OnEndDrag(const PointerEvent&) {
    if (!motion.IsHeld()) return;
    motion.Release();
    GoToPage(PageAfterSwipe());
}

int PagedView::PageAfterSwipe() const {
    const float place = motion.Position() / PageWidth();
    if (std::abs(motion.Velocity()) > FLICK_SPEED) {
        // A flick goes to the next page in its direction: from page 1 at 1.1, forwards gives 2,
        // while backwards gives 1.
        const auto ahead = static_cast<int>(motion.Velocity() > 0 ? std::ceil(place) : std::floor(place));
        return std::clamp(ahead, currentPage - 1, currentPage + 1);
    }
    const float travelled = place - static_cast<float>(currentPage);
    if (std::abs(travelled) < TURNING_SHARE) return currentPage;
    // From page 1, a slow swipe to 1.35 turns to 2 and one to 1.25 stays. The result may lie past
    // either end; `GoToPage` clamps it.
    return currentPage + (travelled > 0 ? 1 : -1);
}

bool PagedView::OnWheel(float notches) {
    if (PageCount() < 2 || notches == 0) return false;
    // Notches during a drag or the pause count as used, so they do not reach a handler further up.
    if (motion.IsHeld() || Time::UnscaledNow() < nextWheelTime) return true;
    nextWheelTime = Time::UnscaledNow() + WHEEL_PAUSE_SECONDS;
    notches < 0 ? Next() : Previous();
    return true;
}

}  // namespace engine
