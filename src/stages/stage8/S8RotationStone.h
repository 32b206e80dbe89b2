#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicBody_ZBN;
class SquareBox;

/// A turning stone column with a heavy box beside it that the boy can push. The column moves only
/// as it was set going when it was built.
class S8RotationStone : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"column_1", "_box"};

    static S8RotationStone* create() { return make<S8RotationStone>(); }

    void Configure(const ObjectGroup& group);

    /// The scene never calls it.
    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

    KinematicBody_ZBN* GetColumn() const { return column_; }
    SquareBox* GetBox() const { return box_; }

private:
    void createColumn(const MapObject& object);
    void CreateBox(const MapObject& object);

    KinematicBody_ZBN* column_ = nullptr;
    SquareBox* box_ = nullptr;
    b2Body* boxBody_ = nullptr;
};

}  // namespace umbrine
