#pragma once

#include "engine/scene/Component.h"

/// Marks a node that a resting toast leaves in view: as much of its rectangle as shows. Layouts mark what can be
/// tapped, the titles and the figures that the player reads; a popup or overlay marks its backdrop, so that what lies
/// under it no longer counts.
class KeepInView final : public Component {
public:
    enum class Kind {
        /// Something that can be tapped, or a group of them such as a board or a number pad.
        Control,
        /// A title, or figures that the player keeps an eye on.
        Reading,
        /// Covers everything drawn before it, and may itself be covered.
        Backdrop,
    };

    /// Where every place covers something, a hidden control does as much harm as this many hidden texts.
    static constexpr int CONTROL_WEIGHT = 50;

    explicit KeepInView(Kind kind = Kind::Control) : kind(kind) {}
    Kind GetKind() const { return kind; }
    int Weight() const { return kind == Kind::Control ? CONTROL_WEIGHT : 1; }

private:
    Kind kind;
};
