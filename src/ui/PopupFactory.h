// Makes a screen or popup from its template. Nothing is shown: the caller hands it to the navigation
// controller.
#pragma once

#include <string_view>
#include <utility>

#include "engine/Node.h"

namespace glintfall {

class MenuNavigationController;
class Popup;
class SoundController;

/// What every factory needs.
struct PopupContext {
    Scene& scene;
    MenuNavigationController& navigation;
    SoundController& sound;

    /// A copy of the template "Menu/<className>", backstage.
    Node& Instantiate(std::string_view className) const;
    void InitControllers(Popup& popup) const;
};

/// `T::Services` is a struct of references to what the popup uses (other factories among them). The factory
/// keeps it, and passes it to the constructor `T(Node&, const T::Services&)`; a popup that uses nothing
/// declares none. Twins are one class with two factories, which differ in name and in a table among the
/// services.
template <class T>
class PopupFactory {
    struct NoServices {};
    static constexpr bool HasServices = requires { typename T::Services; };
    static auto ServicesType() {
        if constexpr (HasServices) {
            return std::type_identity<typename T::Services>();
        } else {
            return std::type_identity<NoServices>();
        }
    }

public:
    using Services = typename decltype(ServicesType())::type;

    PopupFactory(const PopupContext& context, std::string_view className, Services services)
        : _context(context), _className(className), _services(std::move(services)) {}
    PopupFactory(const PopupContext& context, std::string_view className)
        requires(!HasServices)
        : _context(context), _className(className) {}
    PopupFactory(const PopupFactory&) = delete;
    PopupFactory& operator=(const PopupFactory&) = delete;

    /// The arguments go to the popup's `Init`, if it has one.
    template <class... Args>
    T& Create(Args&&... args) const {
        T& popup = Attach(_context.Instantiate(_className));
        _context.InitControllers(popup);
        if constexpr (sizeof...(Args) > 0 || requires { popup.Init(); }) {
            popup.Init(std::forward<Args>(args)...);
        }
        return popup;
    }

private:
    T& Attach(Node& node) const {
        if constexpr (HasServices) {
            return node.Attach<T>(_services);
        } else {
            return node.Attach<T>();
        }
    }

    PopupContext _context;
    std::string_view _className;
    Services _services;
};

}  // namespace glintfall
