// The three buckets of the level screen, which fill one by one as the score grows.
#pragma once

#include "ecs/Contexts.h"
#include "engine/Behaviour.h"

namespace glintfall {

class BucketsView final : public Behaviour, public BucketsListener {
public:
    using Behaviour::Behaviour;

    void Init(Contexts& contexts);
    int Count() const { return _count; }
    /// A lower count empties none.
    void SetCount(int count);

private:
    void OnBucketsUpdated(int buckets) override { SetCount(buckets); }
    void Activate(Node& bucket);

    std::vector<Node*> _buckets = BindAll("buckets");
    int _count = 0;
};

}  // namespace glintfall
