#include "content/CardsLoader.h"

#include "content/Values.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "game/util/WorldLabel.h"
#include "game/cards/CanonCard.h"
#include "game/cards/CardController.h"
#include "game/cards/DeckManager.h"
#include "game/cards/FreezeUnitCard.h"
#include "game/cards/RerollCard.h"
#include "game/cards/SpawnUnitCard.h"

namespace content {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

/// No die has more faces than this, so no constraint value beyond it can ever be met.
constexpr int kHighestDieValue = 20;
constexpr float kMaxExtent = 10000.0f;
/// The card controller that every card object plays.
constexpr const char* kCardAnimator = "card";


Vector3 ReadPoint(const Node& node) { return ReadVector3(node, -kMaxExtent, kMaxExtent); }


// {"evenOnly": true, "maxValue": 4}: any of the five fields, each one optional.
game::CardConstraint ReadConstraint(const Node& node) {
    node.OnlyMembers({"evenOnly", "oddOnly", "maxValue", "minValue", "onlyValue"}, "a constraint");
    game::CardConstraint c;
    c.evenOnly = node.BoolOr("evenOnly", false);
    c.oddOnly = node.BoolOr("oddOnly", false);
    c.maxValue = node.IntOr("maxValue", 0, 0, kHighestDieValue);
    c.minValue = node.IntOr("minValue", 0, 0, kHighestDieValue);
    c.onlyValue = node.IntOr("onlyValue", 0, 0, kHighestDieValue);
    for (int value = 1; value <= kHighestDieValue; ++value)
        if (c.Accepts(value)) return c;
    node.Fail(fmt::format("a constraint that some die value from 1 to {} meets (this one refuses them all)",
                          kHighestDieValue));
}

/// How every card object looks: its face, where its two labels sit on it, the height of their
/// lines and how many characters the explanation's lines hold.
struct CardLook {
    Vector2 size{4.4f, 6.0f};
    Vector2 explanationOffset{0, -1.6f};
    Vector2 constraintOffset{0, 2.2f};
    float explanationSize = 0.6f;
    float constraintSize = 0.8f;
    int explanationLineChars = 12;
};

CardLook ReadLook(const Node& node) {
    node.OnlyMembers({"size", "explanationOffset", "constraintOffset", "explanationSize", "constraintSize",
                      "explanationLineChars"},
                     "the card look");
    CardLook look;
    if (auto size = node.Find("size")) look.size = ReadVector2(*size, 0.01f, kMaxExtent);
    if (auto at = node.Find("explanationOffset")) look.explanationOffset = ReadVector2(*at, -kMaxExtent, kMaxExtent);
    if (auto at = node.Find("constraintOffset")) look.constraintOffset = ReadVector2(*at, -kMaxExtent, kMaxExtent);
    look.explanationSize = node.FloatOr("explanationSize", look.explanationSize, 0.05f, kMaxExtent);
    look.constraintSize = node.FloatOr("constraintSize", look.constraintSize, 0.05f, kMaxExtent);
    look.explanationLineChars = node.IntOr("explanationLineChars", look.explanationLineChars, 4, 200);
    return look;
}

/// What one card template builds, as read.
struct CardTemplateDef {
    std::string name;
    std::string kind;
    std::string cardExplanation;
    game::CardConstraint constraint;
    engine::Color color;
    // Spawn cards
    game::UnitTemplate unit;
    int numberOverride = 0;
    // Cannon cards
    std::shared_ptr<const engine::Template> canonBall;
    // Freeze cards
    bool freezeAll = true;
};

// The card lies in its parent's local x-z plane (the parking place is turned as the battlefield's
// world object is, so that plane is the world's x-y plane), facing the camera along its local +y.
Vector3 OnCard(Vector2 offset, float lift) { return {offset.x, lift, offset.y}; }

GameObject& AddChild(GameObject& parent, const char* name) { return parent.world().CreateObject(name, &parent.transform()); }

// The card's look: the face is a rounded card of the template's colour over a dark frame, and its
// words are drawn in the world in front of it.
constexpr float kFaceThickness = 0.05f;
constexpr float kFrameWidth = 0.35f;
constexpr engine::Color kFrameColor{0.1f, 0.1f, 0.14f, 1.0f};
constexpr engine::Color kLabelColor{0.08f, 0.08f, 0.12f, 1.0f};
constexpr int kCardOrder = 10;

engine::Text& AddLabel(GameObject& root, const char* name, Vector2 offset, float lineHeight, int maxLineChars) {
    GameObject& label = AddChild(root, name);
    label.transform().localPosition = OnCard(offset, 0.1f);
    auto& shown = label.AddComponent<engine::WorldText>();
    shown.size = lineHeight;
    shown.sortingOrder = kCardOrder + 2;
    label.AddComponent<game::WorldLabel>().maxLineChars = maxLineChars;
    auto& text = label.AddComponent<engine::Text>();
    text.color = kLabelColor;
    return text;
}

game::CardController& AddCardKind(GameObject& root, const CardTemplateDef& authored) {
    if (authored.kind == "SpawnUnitCard") {
        auto& card = root.AddComponent<game::SpawnUnitCard>();
        card.unitType = authored.unit;
        card.numberOverride = authored.numberOverride;
        card.spawnPosition = AddChild(root, "SpawnPosition");
        return card;
    }
    if (authored.kind == "CanonCard") {
        auto& card = root.AddComponent<game::CanonCard>();
        card.canonBallTemplate = authored.canonBall;
        // The balls leave from just in front of the card.
        GameObject& spawnPoint = AddChild(root, "SpawnPoint");
        spawnPoint.transform().localPosition = OnCard({0, 0}, 1.0f);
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

void BuildCard(GameObject& root, const CardTemplateDef& authored, const CardLook& look, const std::string& front,
               const std::shared_ptr<const engine::AnimatorController>& controller) {
    game::CardController& card = AddCardKind(root, authored);
    card.evenOnly = authored.constraint.evenOnly;
    card.oddOnly = authored.constraint.oddOnly;
    card.maxValue = authored.constraint.maxValue;
    card.minValue = authored.constraint.minValue;
    card.onlyValue = authored.constraint.onlyValue;
    card.cardExplanation = authored.cardExplanation;
    card.cardFront = front;

    GameObject& face = AddChild(root, "Face");
    face.transform().localScale = {look.size.x, kFaceThickness, look.size.y};
    engine::Material material;
    material.name = front;
    material.color = authored.color;
    card.frontImage = face.AddComponent<engine::Renderer>(material);
    // The face is flattened along its local y, which is the screen's y as the shape reads the
    // scale: the shape's own height undoes that.
    auto& faceShape = face.AddComponent<engine::ShapeRenderer>(engine::ShapeDef{
        .kind = engine::ShapeKind::RoundedRectangle, .size = {1.0f, look.size.y / kFaceThickness}, .cornerRadius = 0.5f});
    faceShape.sortingOrder = kCardOrder + 1;
    GameObject& frame = AddChild(root, "Frame");
    auto& frameShape = frame.AddComponent<engine::ShapeRenderer>(engine::ShapeDef{
        .kind = engine::ShapeKind::RoundedRectangle,
        .size = {look.size.x + 2 * kFrameWidth, look.size.y + 2 * kFrameWidth},
        .cornerRadius = 0.7f});
    frameShape.color = kFrameColor;
    frameShape.sortingOrder = kCardOrder;
    card.explanationText = AddLabel(root, "Explanation", look.explanationOffset, look.explanationSize,
                                    look.explanationLineChars);
    card.constraintText = AddLabel(root, "Constraint", look.constraintOffset, look.constraintSize, 0);

    // After the card, so that a reveal set in a frame shows in the same frame.
    card.animator = root.AddComponent<engine::Animator>(controller);
}

const std::vector<std::string> kKinds{"SpawnUnitCard", "CanonCard", "FreezeUnitCard", "RerollCard"};

class Reader {
public:
    Reader(const UnitTemplates& units, const AnimatorControllerLoader::Controllers& animators)
        : _units(units), _animators(animators) {}

    game::CardDataList Read(const Node& root) {
        root.OnlyMembers({"description", "typeSprites", "look", "templates", "cards"}, "a card catalogue");
        game::CardDataList list;
        ReadTypeSprites(root["typeSprites"], list);
        if (auto look = root.Find("look")) _look = ReadLook(*look);
        const auto controller = _animators.find(kCardAnimator);
        if (controller == _animators.end())
            root.Fail(fmt::format("the animation controller \"{}\" in animators.json (every card plays it)", kCardAnimator));
        _controller = controller->second;

        for (const Node& node : root["templates"].Items(1)) ReadTemplate(node);
        std::set<std::string, std::less<>> names;
        for (const Node& node : root["cards"].Items(1)) {
            game::Card card = ReadCard(node, list);
            if (!names.insert(card.name).second) node["name"].Fail(fmt::format("a card name used once (\"{}\" is taken)", card.name));
            list.cards.push_back(std::move(card));
        }
        return list;
    }

private:
    void ReadTypeSprites(const Node& node, game::CardDataList& list) {
        node.OnlyMembers({"Unit", "Spell", "Utility"}, "the card fronts by type");
        list.typeSprites.resize(game::kCardTypeCount);
        for (game::CardType type : {game::CardType::Unit, game::CardType::Spell, game::CardType::Utility})
            list.typeSprites[static_cast<size_t>(type)] = node[game::ToString(type)].String(false);
    }

    void ReadTemplate(const Node& node) {
        CardTemplateDef authored;
        authored.kind = node["kind"].OneOf(kKinds);
        std::vector<std::string_view> known{"name", "kind", "cardExplanation", "constraint", "color"};
        if (authored.kind == "SpawnUnitCard") known.insert(known.end(), {"unit", "numberOverride"});
        if (authored.kind == "CanonCard") known.push_back("canonBall");
        if (authored.kind == "FreezeUnitCard") known.push_back("freezeAll");
        OnlyMembers(node, known, fmt::format("a {} template", authored.kind));

        authored.name = node["name"].String(false);
        if (_templates.contains(authored.name))
            node["name"].Fail(fmt::format("a template name used once (\"{}\" is taken)", authored.name));
        authored.cardExplanation = node["cardExplanation"].String();
        if (auto c = node.Find("constraint")) authored.constraint = ReadConstraint(*c);
        if (auto color = node.Find("color")) authored.color = ReadColor(*color);

        if (authored.kind == "SpawnUnitCard") {
            const Node unit = node["unit"];
            authored.unit = _units.FindUnit(unit.String(false));
            if (!authored.unit) unit.Fail("the name of a fighting unit of units.json");
            authored.numberOverride = node.IntOr("numberOverride", 0, 0, 1000);
        }
        if (authored.kind == "CanonCard") {
            if (auto ball = node.Find("canonBall")) {
                auto entry = _units.byName.find(ball->String(false));
                if (entry == _units.byName.end() || entry->second.kind != UnitTemplateKind::CanonBall)
                    ball->Fail("the name of a cannon ball of units.json");
                authored.canonBall = entry->second.tmpl;
            } else {
                authored.canonBall = _units.canonBall;
            }
            if (!authored.canonBall) node.Fail("a \"canonBall\" (units.json names no cannon ball role)");
        }
        if (authored.kind == "FreezeUnitCard") authored.freezeAll = node.BoolOr("freezeAll", true);
        _templates.emplace(authored.name, std::move(authored));
    }

    game::Card ReadCard(const Node& node, const game::CardDataList& list) {
        node.OnlyMembers({"name", "type", "cardExplanation", "cardSprite", "template", "constraint"}, "a card");
        game::Card card;
        const Node name = node["name"];
        card.name = name.String(false);
        if (card.name.find(game::DeckManager::kSeparator) != std::string::npos)
            name.Fail("a card name without ':' (the saved deck separates names with it)");
        card.type = *game::CardTypeFromName(node["type"].OneOf({"Unit", "Spell", "Utility"}));
        card.cardSprite = node.StringOr("cardSprite", "");

        const Node templateName = node["template"];
        auto found = _templates.find(templateName.String(false));
        if (found == _templates.end()) templateName.Fail("the name of a template of this file");
        const CardTemplateDef& authored = found->second;

        // The shop's wording follows the card in battle unless the entry says otherwise.
        card.cardExplanation = node.StringOr("cardExplanation", authored.cardExplanation);
        const game::CardConstraint c = node.Has("constraint") ? ReadConstraint(node["constraint"]) : authored.constraint;
        card.evenOnly = c.evenOnly;
        card.oddOnly = c.oddOnly;
        card.maxValue = c.maxValue;
        card.minValue = c.minValue;
        card.onlyValue = c.onlyValue;
        card.cardTemplate = MakeTemplate(authored, list.GetCardFrontFromType(card.type));
        return card;
    }

    std::shared_ptr<const engine::Template> MakeTemplate(const CardTemplateDef& authored, const std::string& front) {
        // One template per template name and front picture: cards sharing both share the template.
        const std::string key = authored.name + '\n' + front;
        if (auto made = _made.find(key); made != _made.end()) return made->second;
        auto tmpl = std::make_shared<const engine::Template>(
            engine::Template{authored.name, [authored, look = _look, front, controller = _controller](GameObject& root) {
                                 BuildCard(root, authored, look, front, controller);
                             }});
        _made.emplace(key, tmpl);
        return tmpl;
    }

    static void OnlyMembers(const Node& node, const std::vector<std::string_view>& known, const std::string& what) {
        for (const auto& [key, member] : node.Members()) {
            if (std::find(known.begin(), known.end(), key) != known.end()) continue;
            std::string list;
            for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
            member.Fail(fmt::format("a member of {} ({}); \"{}\" is not one", what, list, key));
        }
    }

    const UnitTemplates& _units;
    const AnimatorControllerLoader::Controllers& _animators;
    std::shared_ptr<const engine::AnimatorController> _controller;
    CardLook _look;
    std::map<std::string, CardTemplateDef, std::less<>> _templates;
    std::map<std::string, std::shared_ptr<const engine::Template>> _made;
};

}  // namespace

game::CardDataList LoadCards(const Node& root, const UnitTemplates& units,
                             const AnimatorControllerLoader::Controllers& animators) {
    return Reader(units, animators).Read(root);
}

game::CardDataList LoadCards(const std::filesystem::path& folder, const UnitTemplates& units) {
    const auto animators = AnimatorControllerLoader::LoadFile(folder / "animators.json");
    return LoadCards(Node::LoadFile(folder / "cards.json"), units, animators);
}

CardsLayout LoadCardsLayout(const Node& root) {
    root.OnlyMembers({"description", "spots", "spotSize", "labelOffset", "background", "cardSpawnPoint"},
                     "a card layout");
    CardsLayout layout;
    for (const Node& node : root["spots"].Items(4)) {
        node.OnlyMembers({"position", "left", "randomRotationRange"}, "a card spot");
        CardSpotLayout spot;
        spot.position = ReadPoint(node["position"]);
        spot.left = node["left"].Bool();
        spot.randomRotationRange = node.FloatOr("randomRotationRange", spot.randomRotationRange, 0, 180);
        layout.spots.push_back(spot);
    }
    if (auto size = root.Find("spotSize")) layout.spotSize = ReadVector2(*size, 0.01f, kMaxExtent);
    if (auto offset = root.Find("labelOffset")) layout.labelOffset = ReadVector2(*offset, -kMaxExtent, kMaxExtent);
    if (auto cardSpawnPoint = root.Find("cardSpawnPoint")) layout.cardSpawnPoint = ReadPoint(*cardSpawnPoint);

    const Node background = root["background"];
    background.OnlyMembers({"position", "size"}, "the background behind the spots");
    layout.backgroundPosition = ReadPoint(background["position"]);
    layout.backgroundSize = ReadVector2(background["size"], 0.01f, kMaxExtent);
    // The camera looks along +z: a background nearer to it than a spot would take the pointer's
    // rays before the spot does, and no card could be reached.
    for (const CardSpotLayout& spot : layout.spots)
        if (layout.backgroundPosition.z <= spot.position.z)
            background["position"].Fail(fmt::format(
                "a background behind every spot: a z greater than each spot's (a spot stands at z {})", spot.position.z));
    return layout;
}

}  // namespace content
