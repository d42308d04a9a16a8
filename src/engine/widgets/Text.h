// A node that shows plain UTF-8 text: wrapped, outlined, and shrunk to fit its rectangle. There is no markup.
#pragma once

#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/widgets/TextLayout.h"

namespace glintfall {

class Text : public Node {
public:
    using Node::Node;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    /// Shows the term's translation.
    void SetTerm(std::string_view term);

    const TextStyle& Style() const { return _style; }
    TextStyle& EditStyle();
    /// The node takes the height of its text, which then never shrinks.
    void SetFitsHeight(bool fits) { _fitsHeight = fits; }
    /// The same for the width, on one line.
    void SetFitsWidth(bool fits) { _fitsWidth = fits; }

    /// Whether the text is too large for the rectangle even at its smallest size.
    bool Overflows() { return CurrentLayout().overflows; }
    /// Where the lines stand in the node's rectangle.
    Rect TextRect();

protected:
    void Draw(Painter& painter) override;
    void FitContent() override;

private:
    const TextLayout& CurrentLayout();
    std::shared_ptr<const Lettering> MakeLettering(const TextLayout& layout) const;

    std::string _text;
    TextStyle _style;
    bool _fitsHeight = false;
    bool _fitsWidth = false;

    // Kept until the text, the style or the box changes.
    std::optional<TextLayout> _textLayout;
    Vec2 _laidOutFor;
    std::shared_ptr<const Lettering> _lettering;
};

}  // namespace glintfall
