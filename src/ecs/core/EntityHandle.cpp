/*
 * Checks a handle before it touches the entity and turns misuse into an EcsError. Record is the
 * gate for changes: it lets through only a handle whose generation is still current, and the
 * change then goes to the context named in the record.
 */
#include "ecs/core/EntityHandle.h"

#include "ecs/core/ContextCore.h"
#include "ecs/core/EcsError.h"

namespace glintfall {

namespace {

std::string Describe(const EntityRecord& record) {
    return std::string(record.context->Name()) + " entity " + std::to_string(record.creationIndex);
}

std::string ComponentName(const EntityRecord& record, int component) {
    return std::string(record.context->ComponentName(component));
}

}  // namespace

void EntityHandle::Destroy() const {
    EntityRecord& record = Record();
    record.context->Destroy(record);
}

EntityRecord& EntityHandle::Record() const {
    if (!IsEnabled()) {
        throw EcsError("Entity " + std::to_string(_creationIndex) + " does not exist!",
                       "Check IsEnabled() before using an entity that may have been destroyed.");
    }
    return *_record;
}

EntityRecord& EntityHandle::RecordWithout(int component) const {
    EntityRecord& record = Record();
    if (HasComponent(component)) {
        throw EcsError(Describe(record) + " already has " + ComponentName(record, component) + "!",
                       "Replace the component instead of adding it.");
    }
    return record;
}

void EntityHandle::SetFlag(int component, bool value) const {
    // A handle whose entity is gone reports no components, so clearing a flag on it returns
    // quietly, while setting one goes on to Record and throws.
    if (value == HasComponent(component)) {
        return;
    }
    EntityRecord& record = Record();
    if (value) {
        record.context->Attach(record, component);
    } else {
        record.context->Detach(record, component);
    }
}

void EntityHandle::ThrowMissing(int component) const {
    // Record throws its own error when the entity is gone, so the message below is only for a
    // living one.
    const EntityRecord& record = Record();
    throw EcsError(Describe(record) + " has no " + ComponentName(record, component) + "!",
                   "Check that an entity has a component before reading or removing it.");
}

}  // namespace glintfall
