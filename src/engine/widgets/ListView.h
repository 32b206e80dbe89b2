#pragma once

#include "engine/widgets/ScrollView.h"

namespace umbrine {

/// A scroll view that stacks its items from the top down, along its left edge. Give an item its
/// size before adding it.
class ListView : public ScrollView {
public:
    explicit ListView(Size size, float spacing = 0.f) : ScrollView(size), spacing_(spacing) {}

    /// From the top down.
    const std::vector<Ref<Node>>& getItems() const { return getInnerContainer()->getChildren(); }

    /// Index 0 is the top; one beyond the end appends.
    void insertItem(Node* item, size_t index);
    void addItem(Node* item) { insertItem(item, getItems().size()); }
    void removeItem(Node* item, bool cleanup = true);
    void removeAllItems();

private:
    void arrange();

    float spacing_;
};

}  // namespace umbrine
