/*
 * Registers three named node adjustments with the template library and carries them out. Each
 * registration turns the template's JSON into constructor arguments and attaches the behaviour to
 * the node. Resizing and relocating do all their work in the constructor, while the scroll
 * adjustment waits for the first frame.
 */
#include "ui/TemplateBehaviours.h"

#include "engine/Scene.h"
#include "engine/templates/JsonValues.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/Globals.h"

namespace glintfall {

// `globals` is captured by reference, so it must outlive every template that is instantiated
// later.
void RegisterTemplateBehaviours(TemplateLibrary& templates, const Globals& globals) {
    templates.RegisterBehaviour("TextElementResizer", [](Node& node, const Json& languages) {
        for (const Json& settings : languages.Items()) {
            node.Attach<TextElementResizer>(settings);
        }
    });
    templates.RegisterBehaviour("ObjectRelocater", [&globals](Node& node, const Json& newPosition) {
        node.Attach<ObjectRelocater>(globals, ReadVec2(newPosition));
    });
    templates.RegisterBehaviour("ScrollRectStabilizer", [](Node& node, const Json& settings) {
        // Checked here because OnFirstFrame casts to a reference, which would throw for another
        // kind of node.
        if (!dynamic_cast<ScrollView*>(&node)) {
            settings.Fail("only for a ScrollView");
        }
        node.Attach<ScrollRectStabilizer>(settings["startAtTop"].AsBool());
    });
}

TextElementResizer::TextElementResizer(Node& node, const Json& settings) : Behaviour(node) {
    ExpectOnlyKeys(settings, {"language", "position", "size", "lineSpacing"});
    // The keys and the language name are read before this test, so entries for other languages go
    // through them too. With German active, the German entry goes on and a French one stops here,
    // leaving the node as it was.
    if (NameOf(ReadEnum<GameLanguageType>(settings["language"])) != GetScene().Terms().LanguageName()) {
        return;
    }
    if (settings.Has("size")) {
        node.SetSize(ReadVec2(settings["size"]));
        node.SetLocalPosition(ReadVec2(settings["position"]));
    }
    // On a node that is not a Text, a line spacing is passed over silently.
    if (auto* const text = dynamic_cast<Text*>(&node); text && settings.Has("lineSpacing")) {
        text->EditStyle().lineSpacing = settings["lineSpacing"].AsFloat();
    }
}

ObjectRelocater::ObjectRelocater(Node& node, const Globals& globals, Vec2 newPosition) : Behaviour(node) {
    if (globals.IsNonWideScreen()) {
        node.SetLocalPosition(newPosition);
    }
}

void ScrollRectStabilizer::OnFirstFrame() {
    auto& scrollRect = dynamic_cast<ScrollView&>(GetNode());
    scrollRect.UpdateLayout();  // the rows were added after the last one
    // 1 is the top of the content and 0 the bottom.
    scrollRect.SetVerticalNormalizedPosition(_startAtTop ? 1 : 0);
}

}  // namespace glintfall
