/*
 * Works out which elements a toast may not cover, by joining the nodes marked for reading with
 * what the Inspector finds on screen. Text counts if its node or an ancestor is marked.
 */
#include "support/InView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/toast/KeepInView.h"
#include "framework/toast/ToastAnchor.h"

namespace {

bool IsMarked(const Node* node, KeepInView::Kind kind) {
    const auto* mark = node->Get<KeepInView>();
    return mark && mark->GetKind() == kind;
}

}  // namespace

std::vector<Element> ToastMustLeaveInView() {
    std::vector<const Node*> read;
    for (const KeptInView& kept : WhatToKeepInView()) {
        if (IsMarked(kept.node, KeepInView::Kind::Reading)) read.push_back(kept.node);
    }
    const auto isRead = [&](const Element& element) {
        // Starts at the element's own node and climbs to the root, so marking a container covers
        // all the text inside it.
        for (const Node* node = element.node; node; node = node->Parent()) {
            if (std::ranges::find(read, node) != read.end()) return true;
        }
        return false;
    };
    std::vector<Element> elements = Inspector::Elements(
        [&](const Element& element) { return element.isControl || (!element.text.empty() && isRead(element)); });
    // Drops controls that cannot be tapped and backdrops; marked text that is no control stays.
    std::erase_if(elements, [](const Element& element) {
        return element.isControl && (!element.tappable || IsMarked(element.node, KeepInView::Kind::Backdrop));
    });
    return elements;
}
