#pragma once

#include <string>
#include <vector>

namespace umbrine {

class Armature;
class Node;

/// Identical armatures that are used again and again, such as the dust of footsteps.
class ArmaturePool {
public:
    /// Adds the first `count` of them to the parent, which must outlive the pool's use.
    void CreateArmature(Node* parent, std::string name, int count, float vertexZ, int zOrder,
                        float scale);

    /// One that is not playing; a new one if all are. Null if the armature is not loaded.
    Armature* GetArmature();

private:
    Armature* Grow();

    std::vector<Armature*> armatures_;
    Node* parent_ = nullptr;
    std::string name_;
    float vertexZ_ = 0.f;
    int zOrder_ = 0;
    float scale_ = 1.f;
};

}  // namespace umbrine
