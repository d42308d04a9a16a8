// The typed core under every context and entity: storage for component values, and the operations on them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ecs/core/ContextCore.h"
#include "ecs/core/Group.h"

namespace glintfall {

/// `Values` is an EntityRecord with one member for each data component of the context.
template <class Values>
class TypedEntity : public EntityHandle {
public:
    using EntityHandle::EntityHandle;

protected:
    template <class Component>
    Component& Get(int index, Component Values::* member) const {
        return static_cast<Values&>(RecordWith(index)).*member;
    }

    template <class Component>
    void Add(int index, Component Values::* member, Component value) const {
        // RecordWithout throws before anything is stored, so a failed add leaves the entity as it
        // was.
        Store(RecordWithout(index), index, member, std::move(value));
    }

    template <class Component>
    void Replace(int index, Component Values::* member, Component value) const {
        EntityRecord& record = Record();
        // The index finds its list through the stored value, so the entity has to be taken out
        // before Store overwrites that value. On an entity without the component this does
        // nothing, and the replacement acts as an add.
        record.context->BeginReplace(record, index);
        Store(record, index, member, std::move(value));
    }

    template <class Component>
    void Remove(int index, Component Values::* member) const {
        EntityRecord& record = RecordWith(index);
        // Detach runs first because the index needs the old value to find its entry, and observers
        // can still read it. Only then is the value reset.
        record.context->Detach(record, index);
        static_cast<Values&>(record).*member = Component{};
    }

private:
    template <class Component>
    static void Store(EntityRecord& record, int index, Component Values::* member, Component value) {
        // The value is in place before Attach, which files the entity by it and tells the
        // observers.
        static_cast<Values&>(record).*member = std::move(value);
        record.context->Attach(record, index);
    }
};

template <class Entity>
class Context : public ContextCore {
public:
    Entity CreateEntity() { return Entity(CreateRecord()); }

    /// With no matcher: every entity.
    Group<Entity> GetGroup(Matcher<Entity> matcher = {}) const { return {*this, matcher}; }
    /// A snapshot of the group.
    std::vector<Entity> GetEntities(Matcher<Entity> matcher = {}) const {
        return GetGroup(matcher).GetEntities();
    }

protected:
    using ContextCore::ContextCore;
    ~Context() = default;

    Entity UniqueEntity(int component) const {
        EntityRecord* record = FindUnique(component);
        return record != nullptr ? Entity(*record) : Entity();
    }

private:
    using Values = typename Entity::Values;

    // Each record has its own allocation, so its address holds while the vector grows; handles and
    // the core's lists keep plain pointers to it.
    EntityRecord& AllocateRecord() final { return *_storage.emplace_back(std::make_unique<Values>()); }

    void ClearValues(EntityRecord& record) final {
        // The base part, with generation, slot and context, is copied into the blank first, so the
        // move back resets only the component values.
        Values blank;
        static_cast<EntityRecord&>(blank) = record;
        static_cast<Values&>(record) = std::move(blank);
    }

    std::vector<std::unique_ptr<Values>> _storage;
};

}  // namespace glintfall
