#pragma once
// Update hints of the event views (`Document::UpdateAllViews`): kind * kHintKindScale +
// value. A hint below kHintKindScale (and not below -1) is the index of the report page
// just written; 0 means "everything may have changed".

enum : int {
    kHintKindActiveFleets = 2,   // the active fleets changed
    kHintKindRegistrations = 3,  // the registrations changed
    kHintKindScale = 65536,
};

constexpr int EventHint(int kind, int value = 0) { return kind * kHintKindScale + value; }

enum : int {
    kHintActiveFleets = EventHint(kHintKindActiveFleets),
    kHintRegistrations = EventHint(kHintKindRegistrations),
};
