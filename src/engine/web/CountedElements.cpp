#include "engine/web/CountedElements.h"

#include "base/Unicode.h"
#include "engine/web/PageBounds.h"

#include <el_anchor.h>
#include <el_base.h>
#include <el_body.h>
#include <el_break.h>
#include <el_div.h>
#include <el_font.h>
#include <el_image.h>
#include <el_link.h>
#include <el_para.h>
#include <el_style.h>
#include <el_table.h>
#include <el_td.h>
#include <el_text.h>
#include <el_title.h>
#include <el_tr.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <typeinfo>
#include <vector>

namespace tarrowind {
namespace {

/// A matched rule's declarations take this many steps a byte to parse into an element's style, and those of a rule
/// that generates content this many, each of its words made into an element of its own.
constexpr std::uint64_t STEPS_A_DECLARED_BYTE = 12;
constexpr std::uint64_t STEPS_A_GENERATED_BYTE = 128;

/// Style text that is copied, as a sheet's parser copies a rule's declarations into each of its selectors, takes
/// a step for this many bytes.
constexpr std::uint64_t BYTES_COPIED_A_STEP = 8;

/// Parsing an element and making it, with its attributes, takes about this many steps.
constexpr std::uint64_t STEPS_AN_ELEMENT = 100;

/// Passing over a child to draw it, or to find that it is drawn in another pass, takes this many steps.
constexpr std::uint64_t STEPS_A_DRAWN_CHILD = 2;

/// A cell of a table's grid takes about as long as this many steps to make and lay out.
constexpr std::uint64_t STEPS_A_CELL = 16;
/// Far past any allowance, and far from overflowing when multiplied.
constexpr std::uint64_t COUNTLESS = std::uint64_t(1) << 30;
constexpr long long COUNTLESS_LL = static_cast<long long>(COUNTLESS);

/// What walking an element's children takes.
std::uint64_t stepsOfChildren(const litehtml::element& element)
{
    return element.get_children_count();
}

/// The columns that a row of these children takes: each child as many as its colspan says, read as litehtml reads
/// it, with no upper bound.
std::uint64_t columnsOf(const litehtml::element& row)
{
    std::uint64_t columns = 0;
    for (std::size_t i = 0; i < row.get_children_count(); ++i) {
        const char* span = row.get_child(static_cast<int>(i))->get_attr("colspan", "1");
        const long long wanted = std::strtoll(span, nullptr, 10);
        columns += static_cast<std::uint64_t>(std::clamp<long long>(wanted, 1, COUNTLESS));
    }
    return std::min(columns, COUNTLESS);
}

/// At most the cells of the grid that a table makes: its rows are among its children and theirs (the rows of
/// its row groups), the widest of them sets the columns, and one row more may wrap what is neither.
std::uint64_t mostCellsOf(const litehtml::element& table)
{
    std::uint64_t rows = 1;
    std::uint64_t widest = columnsOf(table);
    for (std::size_t i = 0; i < table.get_children_count(); ++i) {
        const auto child = table.get_child(static_cast<int>(i));
        rows += 1 + child->get_children_count();
        widest = std::max(widest, columnsOf(*child));
        for (std::size_t j = 0; j < child->get_children_count(); ++j)
            widest = std::max(widest, columnsOf(*child->get_child(static_cast<int>(j))));
    }
    return std::min(rows, COUNTLESS) * widest;
}

bool isTable(const litehtml::element& element)
{
    const litehtml::style_display display = element.get_display();
    return display == litehtml::display_table || display == litehtml::display_inline_table;
}

/// Whether the rule adds content before or after the elements that it matches.
bool makesContent(const litehtml::css_selector& selector)
{
    return std::ranges::any_of(selector.m_right.m_attrs, [](const litehtml::css_attribute_selector& attribute) {
        return attribute.condition == litehtml::select_pseudo_element;
    });
}

/// What every counted element is, so that those that litehtml makes itself can be told apart.
struct CountedElement {};

/// The cells of the tables among these children that litehtml made itself, around rows or cells that stand
/// without a table: made in this element's turn, and charged to it.
std::uint64_t mostCellsOfUncountedTables(const litehtml::element& parent)
{
    std::uint64_t cells = 0;
    for (std::size_t i = 0; i < parent.get_children_count(); ++i) {
        const auto child = parent.get_child(static_cast<int>(i));
        if (dynamic_cast<const CountedElement*>(child.get()))
            continue;
        if (isTable(*child))
            cells += mostCellsOf(*child);
    }
    return cells;
}

/// Makes the words of the element's texts again by the rules of the page's language: litehtml makes each Chinese
/// character a word, between which a line may break inside any word of Chinese or Japanese, and a Thai sentence one
/// word, as it has no spaces. Each stretch of text that no space or element parts is taken whole.
void rewordTexts(litehtml::element& parent, litehtml::elements_vector& children, PageWork& work)
{
    const auto document = parent.get_document();
    std::string language;
    std::string culture;
    document->container()->get_language(language, culture);

    litehtml::elements_vector reworded;
    std::string stretch;
    const auto endStretch = [&] {
        work.charge(PageWork::stepsOfText(stretch.size()));
        std::size_t start = 0;
        for (const std::size_t end : lineBreaks(stretch, language)) {
            if (end > start) {
                auto word = std::make_shared<litehtml::el_text>(stretch.substr(start, end - start).c_str(), document);
                word->parent(parent.shared_from_this());
                reworded.push_back(std::move(word));
            }
            start = end;
        }
        stretch.clear();
    };
    for (const auto& child : children) {
        // Its spaces are texts of a kind of their own.
        if (const litehtml::element& each = *child; typeid(each) == typeid(litehtml::el_text)) {
            child->get_text(stretch);
            continue;
        }
        endStretch();
        reworded.push_back(child);
    }
    endStretch();
    children = std::move(reworded);
}

/// A list item, numbered as litehtml numbers its own (from the list's `start`, one more for each item before it),
/// but all the items of a list at once when the first of them is laid out, where litehtml's walks the list again
/// for each item.
class ListItem : public litehtml::html_tag {
public:
    using html_tag::html_tag;

    int render(int x, int y, int maxWidth, bool secondPass) override
    {
        if (m_list_style_type >= litehtml::list_style_type_armenian && !_numbered)
            numberTheList();
        return html_tag::render(x, y, maxWidth, secondPass);
    }

private:
    void numberTheList()
    {
        _numbered = true;
        const auto list = parent();
        if (!list)
            return;
        const char* start = list->get_attr("start");
        long long value = start ? std::clamp(std::strtoll(start, nullptr, 10), -COUNTLESS_LL, COUNTLESS_LL) : 1;
        for (std::size_t i = 0; i < list->get_children_count(); ++i) {
            const auto child = list->get_child(static_cast<int>(i));
            if (std::strcmp(child->get_tagName(), "li") != 0)
                continue;
            if (auto* item = dynamic_cast<ListItem*>(child.get()); item && (item == this || !item->_numbered)) {
                item->set_attr("list_index", std::to_string(value).c_str());
                item->_numbered = true;
            }
            ++value;
        }
    }

    bool _numbered = false;
};

/// An element of litehtml's kind `Element` that charges each step of matching, styling, layout and drawing before
/// taking it.
template <class Element>
class Counted final : public Element, public CountedElement {
public:
    Counted(const std::shared_ptr<litehtml::document>& document, PageWork& work) : Element(document), _work(work) {}

    /// Each rule is tried against each element, a step charged by `select`. A rule for `::before` or `::after` that
    /// matches adds an element of litehtml's own, which counts nothing, with each word of its content in an element
    /// of its own: charged by its bytes before it is made, as a long content takes milliseconds.
    void apply_stylesheet(const litehtml::css& sheet) override
    {
        for (const auto& selector : sheet.selectors()) {
            if (makesContent(*selector) && this->select(*selector, false) != litehtml::select_no_match)
                _work.charge(STEPS_A_GENERATED_BYTE * PageWork::stepsOfText(selector->m_style.size()));
        }
        Element::apply_stylesheet(sheet);
    }

    /// Before anything styles its texts.
    void parse_attributes() override
    {
        rewordTexts(*this, this->m_children, _work);
        Element::parse_attributes();
    }

    /// Each rule that matches is parsed again into the element's style, its shorthands spelt out.
    void add_style(const litehtml::tstring& style, const litehtml::tstring& baseUrl) override
    {
        _work.charge(STEPS_A_DECLARED_BYTE * PageWork::stepsOfText(style.size()));
        Element::add_style(style, baseUrl);
    }

    /// An inherited property is looked up in each ancestor in turn, and a custom property's value is looked up
    /// again for as long as it names one, and copied into the value that names it: charged by its bytes, which
    /// may double at each level of nesting.
    const litehtml::tchar_t* get_style_property(const litehtml::tchar_t* name, bool inherited,
                                                const litehtml::tchar_t* fallback) const override
    {
        const litehtml::tchar_t* value = Element::get_style_property(name, inherited, fallback);
        _work.charge(1 + (value ? std::strlen(value) : 0) / BYTES_COPIED_A_STEP);
        return value;
    }

    /// A rule tried here, or a part of one on the way to its match.
    int select(const litehtml::css_selector& selector, bool applyPseudo) override
    {
        _work.charge(1);
        return Element::select(selector, applyPseudo);
    }

    /// Attributes are compared one by one, the rule inside `:not(...)` is parsed again each time, and a structural
    /// pseudo-class (`:nth-child`, `:first-of-type`...) counts this element's place among all its siblings.
    int select(const litehtml::css_element_selector& selector, bool applyPseudo) override
    {
        std::uint64_t steps = 0;
        bool countsSiblings = false;
        for (const litehtml::css_attribute_selector& attribute : selector.m_attrs) {
            steps += PageWork::stepsOfText(attribute.attribute.size() + attribute.val.size());
            countsSiblings = countsSiblings || attribute.condition == litehtml::select_pseudo_class;
        }
        if (const auto parent = this->parent(); countsSiblings && parent)
            steps += parent->get_children_count();
        _work.charge(steps);
        return Element::select(selector, applyPseudo);
    }

    litehtml::element::ptr find_ancestor(const litehtml::css_selector& selector, bool applyPseudo,
                                         bool* isPseudo) override
    {
        _work.charge(1);
        return Element::find_ancestor(selector, applyPseudo, isPseudo);
    }

    /// Both walk the children up to the one asking.
    litehtml::element::ptr find_adjacent_sibling(const litehtml::element::ptr& element,
                                                 const litehtml::css_selector& selector, bool applyPseudo,
                                                 bool* isPseudo) override
    {
        _work.charge(1 + this->get_children_count());
        return Element::find_adjacent_sibling(element, selector, applyPseudo, isPseudo);
    }

    litehtml::element::ptr find_sibling(const litehtml::element::ptr& element, const litehtml::css_selector& selector,
                                        bool applyPseudo, bool* isPseudo) override
    {
        _work.charge(1 + this->get_children_count());
        return Element::find_sibling(element, selector, applyPseudo, isPseudo);
    }

    /// A table's grid is made here, as many cells as its widest row's colspans make by its rows, however many
    /// that is: charged before it is made, with those of the tables that litehtml adds among the children.
    void init() override
    {
        _work.charge(STEPS_A_CELL * ((isTable(*this) ? mostCellsOf(*this) : 0) + mostCellsOfUncountedTables(*this)));
        Element::init();
    }

    /// A box lays out its children, a table its grid, and a table, a float or an inline block may lay out its
    /// content more than once: at each level of nesting again.
    int render(int x, int y, int maxWidth, bool secondPass) override
    {
        const auto& grid = this->m_grid;
        const std::uint64_t cells = grid ? std::uint64_t(grid->rows_count()) * std::uint64_t(grid->cols_count()) : 0;
        _work.charge(1 + stepsOfChildren(*this) + STEPS_A_CELL * cells);
        return Element::render(x, y, maxWidth, secondPass);
    }

    /// Each line asks the box that holds the floats where they leave room, and each float placed is set among the
    /// others: with many floats, a step for each.
    void add_float(const litehtml::element::ptr& element, int x, int y) override
    {
        chargeFloats();
        Element::add_float(element, x, y);
    }
    void get_line_left_right(int y, int defaultRight, int& left, int& right) override
    {
        chargeFloats();
        Element::get_line_left_right(y, defaultRight, left, right);
    }
    int get_line_left(int y) override
    {
        chargeFloats();
        return Element::get_line_left(y);
    }
    int get_line_right(int y, int defaultRight) override
    {
        chargeFloats();
        return Element::get_line_right(y, defaultRight);
    }
    int find_next_line_top(int top, int width, int defaultRight) override
    {
        chargeFloats();
        return Element::find_next_line_top(top, width, defaultRight);
    }

    /// Each stacking context walks its children once for each kind of box and each z-index among them.
    void draw_children(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip, litehtml::draw_flag flag,
                       int zIndex) override
    {
        _work.charge(1 + STEPS_A_DRAWN_CHILD * stepsOfChildren(*this));
        Element::draw_children(hdc, x, y, clip, flag, zIndex);
    }

private:
    void chargeFloats() { _work.charge(1 + this->m_floats_left.size() + this->m_floats_right.size()); }

    PageWork& _work;
};

/// A style element, whose sheet is bounded and charged before litehtml parses it.
class CountedStyle final : public litehtml::el_style {
public:
    CountedStyle(const std::shared_ptr<litehtml::document>& document, PageWork& work) : el_style(document), _work(work)
    {
    }

    bool appendChild(const litehtml::element::ptr& element) override
    {
        element->get_text(_sheet);
        return el_style::appendChild(element);
    }

    /// Bounded here as well as in the page, for a style element inside a drawing or a formula, whose text may come
    /// in pieces.
    void parse_attributes() override
    {
        const BoundedSheet sheet(_sheet);
        _work.charge(stepsToParseSheet(sheet.text()));
        get_document()->add_stylesheet(sheet.text().c_str(), nullptr, get_attr("media"));
    }

private:
    PageWork& _work;
    litehtml::tstring _sheet;
};

using Factory =
    std::function<std::shared_ptr<litehtml::element>(const std::shared_ptr<litehtml::document>&, PageWork&)>;

template <class Element>
Factory counted()
{
    return [](const std::shared_ptr<litehtml::document>& document, PageWork& work) {
        return std::make_shared<Counted<Element>>(document, work);
    };
}

/// The tags that litehtml gives an element class of their own; every other tag is a plain `html_tag`. litehtml
/// makes the script elements itself, which hold only their text.
const std::map<std::string_view, Factory>& factories()
{
    static const std::map<std::string_view, Factory> table{
        {"a", counted<litehtml::el_anchor>()},
        {"base", counted<litehtml::el_base>()},
        {"body", counted<litehtml::el_body>()},
        {"br", counted<litehtml::el_break>()},
        {"div", counted<litehtml::el_div>()},
        {"font", counted<litehtml::el_font>()},
        {"img", counted<litehtml::el_image>()},
        {"link", counted<litehtml::el_link>()},
        {"p", counted<litehtml::el_para>()},
        {"table", counted<litehtml::el_table>()},
        {"td", counted<litehtml::el_td>()},
        {"th", counted<litehtml::el_td>()},
        {"title", counted<litehtml::el_title>()},
        {"tr", counted<litehtml::el_tr>()},
        {"style", [](const std::shared_ptr<litehtml::document>& document,
                     PageWork& work) { return std::make_shared<CountedStyle>(document, work); }},
        {"li", counted<ListItem>()},
        {"script", nullptr},
    };
    return table;
}

} // namespace

std::uint64_t stepsToParseSheet(std::string_view sheet)
{
    // Where each block of declarations ends, found from the end so that the sheet is read once.
    std::vector<std::size_t> endOfBlock(sheet.size() + 1, sheet.size());
    for (std::size_t i = sheet.size(); i-- > 0;)
        endOfBlock[i] = sheet[i] == '}' ? i : endOfBlock[i + 1];
    std::uint64_t steps = sheet.size();
    std::uint64_t selectors = 1;
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        switch (sheet[i]) {
        case ',': ++selectors; break;
        case '{':
            steps += selectors * (endOfBlock[i] - i) / BYTES_COPIED_A_STEP;
            selectors = 1;
            break;
        case '}':
        case ';': selectors = 1; break;
        default: break;
        }
    }
    return steps;
}

std::shared_ptr<litehtml::element>
makeCountedElement(std::string_view tag, const std::shared_ptr<litehtml::document>& document, PageWork& work)
{
    work.charge(STEPS_AN_ELEMENT);
    const auto& table = factories();
    if (const auto found = table.find(tag); found != table.end())
        return found->second ? found->second(document, work) : nullptr;
    return std::make_shared<Counted<litehtml::html_tag>>(document, work);
}

} // namespace tarrowind
