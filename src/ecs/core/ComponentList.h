// Turns one list of components into a context's lookup, entity, matcher and context classes.
//
// A list is a macro that takes two macros and calls one of them for each component:
//
//     FLAG(Plain, Movable)
//     DATA(Unique, Score, score, ScoreComponent)
//
// An entity then has isMovable() and SetMovable(bool); score(), hasScore(), AddScore(fields...),
// ReplaceScore(fields...) and RemoveScore(). Reading or removing an absent component and adding a present
// one throw an EcsError. Setting a flag to the value it has is no event.
//
// A Unique component lives on an entity of its own and is reached through the context, which has
// scoreEntity(), score(), hasScore(), SetScore(fields...), ReplaceScore(fields...) and RemoveScore(), or for
// a flag PausedEntity(), isPaused() and SetPaused(bool). EditScore() gives the value for a change in place,
// which no system hears of.
#pragma once

#include <string_view>
#include <utility>

#include "ecs/core/Context.h"

// clang-format off

#define ECS_IGNORE(...)
#define ECS_INDEX(Kind, Name, ...) Name,
#define ECS_NAME(Kind, Name, ...) #Name,
#define ECS_VALUE(Kind, Name, name, Class) Class name{};
#define ECS_MATCHER(Kind, Name, ...) static constexpr Matcher<Entity> Name{{.allOf = MaskOf(Lookup::Name)}};

// Lets an operation that takes a whole component also take its fields.
#define ECS_FROM_FIELDS(Operation, Class, qualifier)                                                         \
    template <class... Fields>                                                                               \
    auto Operation(Fields&&... fields) qualifier { return Operation(Class{std::forward<Fields>(fields)...}); }

#define ECS_ENTITY_FLAG(Kind, Name)                                                                          \
    bool is##Name() const { return HasComponent(Lookup::Name); }                                             \
    void Set##Name(bool value) const { SetFlag(Lookup::Name, value); }

#define ECS_ENTITY_DATA(Kind, Name, name, Class)                                                             \
    const Class& name() const { return Get(Lookup::Name, &Values::name); }                                   \
    bool has##Name() const { return HasComponent(Lookup::Name); }                                            \
    void Add##Name(Class value) const { Add(Lookup::Name, &Values::name, std::move(value)); }                \
    void Replace##Name(Class value) const { Replace(Lookup::Name, &Values::name, std::move(value)); }        \
    void Remove##Name() const { Remove(Lookup::Name, &Values::name); }                                       \
    ECS_FROM_FIELDS(Add##Name, Class, const)                                                                 \
    ECS_FROM_FIELDS(Replace##Name, Class, const)

#define ECS_CONTEXT_FLAG(Kind, ...) ECS_CONTEXT_FLAG_##Kind(__VA_ARGS__)
#define ECS_CONTEXT_FLAG_Plain ECS_IGNORE
#define ECS_CONTEXT_FLAG_Unique(Name)                                                                        \
    Entity Name##Entity() const { return UniqueEntity(Lookup::Name); }                                       \
    bool is##Name() const { return FindUnique(Lookup::Name) != nullptr; }                                    \
    void Set##Name(bool value) { SetUniqueFlag(Lookup::Name, value); }

#define ECS_CONTEXT_DATA(Kind, ...) ECS_CONTEXT_DATA_##Kind(__VA_ARGS__)
#define ECS_CONTEXT_DATA_Plain ECS_IGNORE
#define ECS_CONTEXT_DATA_Unique(Name, name, Class)                                                           \
    Entity name##Entity() const { return UniqueEntity(Lookup::Name); }                                       \
    const Class& name() const { return static_cast<Entity::Values&>(Unique(Lookup::Name)).name; }            \
    Class& Edit##Name() { return static_cast<Entity::Values&>(Unique(Lookup::Name)).name; }                  \
    bool has##Name() const { return FindUnique(Lookup::Name) != nullptr; }                                   \
    Entity Set##Name(Class value) {                                                                          \
        RequireNoUnique(Lookup::Name, #Class, #name);                                                        \
        const Entity entity = CreateEntity();                                                                \
        entity.Add##Name(std::move(value));                                                                  \
        return entity;                                                                                       \
    }                                                                                                        \
    void Replace##Name(Class value) {                                                                        \
        (has##Name() ? name##Entity() : CreateEntity()).Replace##Name(std::move(value));                     \
    }                                                                                                        \
    void Remove##Name() { Destroy(Unique(Lookup::Name)); }                                                   \
    ECS_FROM_FIELDS(Set##Name, Class, )                                                                      \
    ECS_FROM_FIELDS(Replace##Name, Class, )

/// Defines <Name>ComponentsLookup, <Name>Entity, <Name>Matcher and <Name>ContextBase.
#define ECS_DEFINE_CONTEXT(Name, COMPONENTS)                                                                 \
    struct Name##ComponentsLookup {                                                                          \
        /* A component may be named like a function of the namespace, as Seconds is. */                      \
        _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wshadow\"")                    \
        enum : int { COMPONENTS(ECS_INDEX, ECS_INDEX) TotalComponents };                                     \
        _Pragma("clang diagnostic pop")                                                                      \
        static constexpr std::string_view componentNames[] = {COMPONENTS(ECS_NAME, ECS_NAME)};               \
        static_assert(TotalComponents <= MaxComponents);                                                     \
    };                                                                                                       \
    struct Name##Values : EntityRecord {                                                                     \
        COMPONENTS(ECS_IGNORE, ECS_VALUE)                                                                    \
    };                                                                                                       \
    class Name##Entity : public TypedEntity<Name##Values> {                                                  \
    public:                                                                                                  \
        using Lookup = Name##ComponentsLookup;                                                               \
        using Values = Name##Values;                                                                         \
        using TypedEntity::TypedEntity;                                                                      \
        COMPONENTS(ECS_ENTITY_FLAG, ECS_ENTITY_DATA)                                                         \
    };                                                                                                       \
    struct Name##Matcher : MatcherBuilder<Name##Entity> {                                                    \
        using Lookup = Name##ComponentsLookup;                                                               \
        using Entity = Name##Entity;                                                                         \
        COMPONENTS(ECS_MATCHER, ECS_MATCHER)                                                                 \
    };                                                                                                       \
    class Name##ContextBase : public Context<Name##Entity> {                                                 \
    public:                                                                                                  \
        using Lookup = Name##ComponentsLookup;                                                               \
        using Entity = Name##Entity;                                                                         \
        COMPONENTS(ECS_CONTEXT_FLAG, ECS_CONTEXT_DATA)                                                       \
    protected:                                                                                               \
        Name##ContextBase() : Context(#Name, Lookup::componentNames) {}                                      \
        ~Name##ContextBase() = default;                                                                      \
    }

// clang-format on
