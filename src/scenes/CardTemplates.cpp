#include "scenes/CardTemplates.h"

#include "scenes/Kit.h"

#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "game/cards/CanonCard.h"
#include "game/cards/CardController.h"
#include "game/cards/CardHighlight.h"
#include "game/cards/DeckManager.h"
#include "game/cards/FreezeUnitCard.h"
#include "game/cards/RerollCard.h"
#include "game/cards/SpawnUnitCard.h"
#include "game/util/WorldLabel.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using TemplatePtr = std::shared_ptr<const engine::Template>;

// The card's look: the face is a rounded card of the template's colour over a dark frame, and its
// words are drawn in the world in front of it.
constexpr float kFaceThickness = 0.05f;
constexpr float kFaceCorner = 0.5f;
constexpr float kFrameWidth = 0.35f;
constexpr float kFrameCorner = 0.7f;
constexpr int kCardOrder = 10;
// How far in front of the face the labels are, and the cannon balls leave from.
constexpr float kLabelLift = 0.1f;
constexpr float kBallLift = 1.0f;
// The badge's plate, in shares of the card's width and of the badge's letters.
constexpr float kBadgeWidthShare = 0.84f;
constexpr float kBadgeHeightShare = 1.5f;
// The glow round a card that a held die fits, beyond its frame.
constexpr float kGlowWidth = 0.7f;

// The reader refuses card names holding its separator: it must be the one the saved deck uses.
static_assert(content::kSavedDeckSeparator == game::DeckManager::kSeparator);

/// What a card template points at beyond its record: the templates of units.json it sets out.
struct CardLinks {
    TemplatePtr unit;       // spawn cards
    TemplatePtr canonBall;  // cannon cards
    engine::ShapeDef unitShape;  // spawn cards: their unit's outline, for the icon
};

/// Sets the five constraint fields that a catalogue entry and a card object both carry.
template <class Holder>
void SetConstraint(Holder& holder, const game::CardConstraint& constraint) {
    holder.evenOnly = constraint.evenOnly;
    holder.oddOnly = constraint.oddOnly;
    holder.maxValue = constraint.maxValue;
    holder.minValue = constraint.minValue;
    holder.onlyValue = constraint.onlyValue;
}

// The card lies in its parent's local x-z plane (the parking place is turned as the battlefield's
// world object is, so that plane is the world's x-y plane), facing the camera along its local +y.
Vector3 OnCard(Vector2 offset, float lift) { return {offset.x, lift, offset.y}; }

engine::Text& AddLabel(GameObject& root, const char* name, Vector2 offset, float lineHeight, int maxLineChars,
                       engine::Color color) {
    GameObject& label = Child(root, name);
    label.transform().SetLocalPosition(OnCard(offset, kLabelLift));
    auto& shown = label.AddComponent<engine::WorldText>();
    shown.size = lineHeight;
    shown.sortingOrder = kCardOrder + 4;
    label.AddComponent<game::WorldLabel>().maxLineChars = maxLineChars;
    auto& text = label.AddComponent<engine::Text>();
    text.color = color;
    return text;
}

/// One shape of a card's icon, `at` (in shares of the icon's size) from the icon's centre.
void AddIconPart(GameObject& icon, const char* name, engine::ShapeDef shape, Vector2 at, engine::Color color) {
    GameObject& part = Child(icon, name);
    part.transform().SetLocalPosition({at.x, 0.0f, at.y});
    AddShape(part, shape, kCardOrder + 3).color = color;
}

/// The icon of the card's kind, drawn in `color`: a soldier's or an archer's outline for the spawn
/// cards (as their units are drawn), a cannon, a snowflake, or a die's turn (a ring with an
/// arrow head).
void AddIcon(GameObject& root, const content::CardTemplateDef& authored, const content::CardLookDef& look,
             const engine::ShapeDef& unitShape, engine::Color color) {
    using engine::ShapeDef;
    using engine::ShapeKind;
    GameObject& icon = Child(root, "Icon");
    icon.transform().SetLocalPosition(OnCard(look.iconOffset, kLabelLift));
    icon.transform().SetLocalScale(engine::Vector3::One() * look.iconSize);
    if (authored.kind == "SpawnUnitCard") {
        ShapeDef body = unitShape;
        body.size = {0.8f, 0.8f};
        AddIconPart(icon, "Unit", body, {0, 0}, color);
    } else if (authored.kind == "CanonCard") {
        AddIconPart(icon, "Barrel", ShapeDef{.kind = ShapeKind::Rectangle, .size = {0.8f, 0.3f}, .rotation = 35},
                    {0.12f, 0.12f}, color);
        AddIconPart(icon, "Wheel", ShapeDef{.kind = ShapeKind::Circle, .size = {0.5f, 0.5f}}, {-0.15f, -0.2f}, color);
    } else if (authored.kind == "FreezeUnitCard") {
        for (float turn : {0.0f, 60.0f, 120.0f})
            AddIconPart(icon, "Ray", ShapeDef{.kind = ShapeKind::Line, .size = {0.9f, 0.12f}, .rotation = turn}, {0, 0},
                        color);
    } else {
        AddIconPart(icon, "Turn", ShapeDef{.kind = ShapeKind::Ring, .size = {0.75f, 0.75f}, .thickness = 0.12f}, {0, 0},
                    color);
        AddIconPart(icon, "Head", ShapeDef{.kind = ShapeKind::Polygon, .size = {0.32f, 0.32f}, .sides = 3, .rotation = -90},
                    {0.37f, 0.05f}, color);
    }
}

/// A rounded plate of the card's shape, `grow` wider and higher than the card, hidden until the
/// highlight shows it.
engine::Ref<GameObject> AddPlate(GameObject& root, const char* name, const content::CardLookDef& look, float grow,
                                 engine::Color color, int order) {
    GameObject& plate = Child(root, name);
    plate.transform().SetLocalPosition(OnCard({0, 0}, kLabelLift));
    AddShape(plate,
             engine::ShapeDef{.kind = engine::ShapeKind::RoundedRectangle,
                              .size = {look.size.x + grow, look.size.y + grow},
                              .cornerRadius = kFrameCorner},
             order)
        .color = color;
    plate.SetActive(false);
    return plate;
}

/// Whether the held die fits: a glow round the card, a shade over it, a red flash when it refuses.
void AddHighlight(GameObject& root, game::CardController& card, const content::CardLookDef& look,
                  const content::WorldColors& colors) {
    auto& highlight = root.AddComponent<game::CardHighlight>();
    highlight.card = card;
    highlight.glow = AddPlate(root, "Glow", look, 2 * kFrameWidth + kGlowWidth, colors.cardFits, kCardOrder - 1);
    highlight.shade = AddPlate(root, "Shade", look, 2 * kFrameWidth, colors.cardDimmed, kCardOrder + 6);
    highlight.flash = AddPlate(root, "Flash", look, 2 * kFrameWidth, colors.cardRefused, kCardOrder + 7);
    card.OnDieRefused.Bind([bound = engine::Ref<game::CardHighlight>(highlight)] {
        if (bound) bound->Refused();
    });
}

/// The constraint's badge: its words on a dark rounded plate, hidden on a card without one.
engine::Text& AddBadge(GameObject& root, const content::CardLookDef& look, const content::WorldColors& colors) {
    engine::Text& badge = AddLabel(root, "Badge", look.constraintOffset, look.constraintSize, 0, colors.spotLabel);
    GameObject& plate = Child(badge.gameObject(), "Plate");
    plate.transform().SetLocalPosition({0.0f, -kLabelLift / 2, 0.0f});
    AddShape(plate,
             engine::ShapeDef{.kind = engine::ShapeKind::RoundedRectangle,
                              .size = {look.size.x * kBadgeWidthShare, look.constraintSize * kBadgeHeightShare},
                              .cornerRadius = look.constraintSize * 0.4f},
             kCardOrder + 3)
        .color = colors.cardFrame;
    return badge;
}

game::CardController& AddCardKind(GameObject& root, const content::CardTemplateDef& authored, const CardLinks& links) {
    if (authored.kind == "SpawnUnitCard") {
        auto& card = root.AddComponent<game::SpawnUnitCard>();
        card.unitType = links.unit;
        card.numberOverride = authored.numberOverride;
        card.spawnPosition = Child(root, "SpawnPosition");
        return card;
    }
    if (authored.kind == "CanonCard") {
        auto& card = root.AddComponent<game::CanonCard>();
        card.canonBallTemplate = links.canonBall;
        // The balls leave from just in front of the card.
        GameObject& spawnPoint = Child(root, "SpawnPoint");
        spawnPoint.transform().SetLocalPosition(OnCard({0, 0}, kBallLift));
        card.spawnPoint = spawnPoint;
        return card;
    }
    if (authored.kind == "FreezeUnitCard") {
        auto& card = root.AddComponent<game::FreezeUnitCard>();
        card.freezeAll = authored.freezeAll;
        return card;
    }
    return root.AddComponent<game::RerollCard>();
}

void BuildCard(GameObject& root, const content::CardTemplateDef& authored, const CardLinks& links,
               const content::CardLookDef& look, const std::string& front, const std::string& cardName,
               const std::shared_ptr<const engine::AnimatorController>& controller, const content::WorldColors& colors) {
    game::CardController& card = AddCardKind(root, authored, links);
    SetConstraint(card, authored.constraint);
    card.cardExplanation = authored.cardExplanation;
    card.cardName = cardName;
    card.cardFront = front;

    GameObject& face = Child(root, "Face");
    face.transform().SetLocalScale({look.size.x, kFaceThickness, look.size.y});
    engine::Material material;
    material.name = front;
    material.color = authored.color;
    card.frontImage = face.AddComponent<engine::Renderer>(material);
    // The face is flattened along its local y, which is the screen's y as the shape reads the
    // scale: the shape's own height undoes that.
    AddShape(face,
             engine::ShapeDef{.kind = engine::ShapeKind::RoundedRectangle,
                              .size = {1.0f, look.size.y / kFaceThickness},
                              .cornerRadius = kFaceCorner},
             kCardOrder + 1);
    AddShape(Child(root, "Frame"),
             engine::ShapeDef{.kind = engine::ShapeKind::RoundedRectangle,
                              .size = {look.size.x + 2 * kFrameWidth, look.size.y + 2 * kFrameWidth},
                              .cornerRadius = kFrameCorner},
             kCardOrder)
        .color = colors.cardFrame;
    card.explanationText = AddLabel(root, "Explanation", look.explanationOffset, look.explanationSize,
                                    look.explanationLineChars, colors.cardLabel);
    // The card's own constraint wording is kept with the card (its state), while the badge draws
    // the constraint: one constraint on the face, large.
    card.constraintText = Child(root, "Constraint").AddComponent<engine::Text>();
    card.nameText = AddLabel(root, "Name", look.nameOffset, look.nameSize, 0, colors.cardLabel);
    card.badgeText = AddBadge(root, look, colors);
    AddIcon(root, authored, look, links.unitShape, colors.cardFrame);
    AddHighlight(root, card, look, colors);

    // After the card, so that a reveal set in a frame shows in the same frame.
    card.animator = root.AddComponent<engine::Animator>(controller);
}

class Builder {
public:
    Builder(const content::CardsContent& cards, const UnitTemplates& units, const content::WorldColors& colors)
        : _cards(cards), _units(units), _colors(colors) {}

    game::CardDataList Build() {
        game::CardDataList list;
        list.typeSprites = _cards.typeSprites;
        for (const content::CardDef& entry : _cards.cards) {
            game::Card card;
            card.name = entry.name;
            card.type = entry.type;
            card.cardExplanation = entry.cardExplanation;
            card.cardSprite = entry.cardSprite;
            SetConstraint(card, entry.constraint);
            if (const content::CardTemplateDef* authored = _cards.FindTemplate(entry.templateName))
                card.cardTemplate = MakeTemplate(*authored, list.GetCardFrontFromType(card.type), card.name);
            list.cards.push_back(std::move(card));
        }
        return list;
    }

private:
    TemplatePtr MakeTemplate(const content::CardTemplateDef& authored, const std::string& front,
                             const std::string& cardName) {
        // One template per template name, front picture and card name: cards sharing all three
        // share the template.
        const std::string key = authored.name + '\n' + front + '\n' + cardName;
        if (auto made = _made.find(key); made != _made.end()) return made->second;
        const CardLinks links{_units.FindUnit(authored.unit), _units.Find(authored.canonBall),
                              _units.BodyShape(authored.unit)};
        auto tmpl = std::make_shared<const engine::Template>(engine::Template{
            authored.name,
            [authored, links, look = _cards.look, front, cardName, controller = _cards.animator,
             colors = _colors](GameObject& root) { BuildCard(root, authored, links, look, front, cardName, controller, colors); }});
        _made.emplace(key, tmpl);
        return tmpl;
    }

    const content::CardsContent& _cards;
    const UnitTemplates& _units;
    content::WorldColors _colors;
    std::map<std::string, TemplatePtr> _made;
};

}  // namespace

game::CardDataList BuildCardDataList(const content::CardsContent& cards, const UnitTemplates& units,
                                     const content::WorldColors& colors) {
    return Builder(cards, units, colors).Build();
}

}  // namespace scenes
