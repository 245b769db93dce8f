/*
 * Turns two parsed JSON documents, the card catalogue and the layout of the card spots, into plain
 * records, and refuses bad input at the node that holds it. For the catalogue, a short-lived
 * Reader borrows the unit records and animation controllers, fills one CardsContent and returns
 * it. Templates are read before cards, because a card is resolved against the templates already
 * stored and takes its defaults from them. The check on the first card comes last, as it needs
 * both. The layout is read separately and shares only the small helpers. Checks rely on Fail not
 * returning.
 */
#include "content/CardsLoader.h"

#include <set>

#include <fmt/format.h>

#include "content/Values.h"
#include "game/economy/UpgradesDataList.h"

namespace content {

using engine::Vector3;

namespace {

/// No die has more faces than this, so no constraint value beyond it can ever be met.
constexpr int kHighestDieValue = 20;
// Bounds coordinates in both directions and sizes from above, in the catalogue and the spot layout
// alike.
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
    // Zero is both the default and the lowest value allowed, so leaving a limit out and writing 0
    // give the same record.
    c.maxValue = node.IntOr("maxValue", 0, 0, kHighestDieValue);
    c.minValue = node.IntOr("minValue", 0, 0, kHighestDieValue);
    c.onlyValue = node.IntOr("onlyValue", 0, 0, kHighestDieValue);
    // The fields are judged together by trying values, which leaves Accepts the sole authority on
    // how they combine. With evenOnly and maxValue 4, value 1 is refused and value 2 ends the
    // search.
    for (int value = 1; value <= kHighestDieValue; ++value)
        if (c.Accepts(value)) return c;
    node.Fail(fmt::format("a constraint that some die value from 1 to {} meets (this one refuses them all)",
                          kHighestDieValue));
}

// Starts from the defaults of CardLookDef and overwrites what the node gives, so an empty object
// yields the default look. Offsets may be negative, as they are measured from the card; sizes have
// a floor above 0.
CardLookDef ReadLook(const Node& node) {
    node.OnlyMembers({"size", "explanationOffset", "constraintOffset", "explanationSize", "constraintSize",
                      "explanationLineChars", "nameOffset", "nameSize", "iconOffset", "iconSize"},
                     "the card look");
    CardLookDef look;
    if (auto size = node.Find("size")) look.size = ReadVector2(*size, 0.01f, kMaxExtent);
    if (auto at = node.Find("explanationOffset")) look.explanationOffset = ReadVector2(*at, -kMaxExtent, kMaxExtent);
    if (auto at = node.Find("constraintOffset")) look.constraintOffset = ReadVector2(*at, -kMaxExtent, kMaxExtent);
    look.explanationSize = node.FloatOr("explanationSize", look.explanationSize, 0.05f, kMaxExtent);
    look.constraintSize = node.FloatOr("constraintSize", look.constraintSize, 0.05f, kMaxExtent);
    look.explanationLineChars = node.IntOr("explanationLineChars", look.explanationLineChars, 4, 200);
    if (auto at = node.Find("nameOffset")) look.nameOffset = ReadVector2(*at, -kMaxExtent, kMaxExtent);
    look.nameSize = node.FloatOr("nameSize", look.nameSize, 0.05f, kMaxExtent);
    if (auto at = node.Find("iconOffset")) look.iconOffset = ReadVector2(*at, -kMaxExtent, kMaxExtent);
    look.iconSize = node.FloatOr("iconSize", look.iconSize, 0.05f, kMaxExtent);
    return look;
}

// ReadTemplate compares against these exact spellings to choose the extra members. A kind added
// here without a branch there would be accepted with the common members alone.
const std::vector<std::string> kKinds{"SpawnUnitCard", "CanonCard", "FreezeUnitCard", "RerollCard"};

// Holds references to its two inputs, so both must outlive it. The catalogue under construction is
// passed from method to method instead of being kept as a field.
class Reader {
public:
    Reader(const UnitsContent& units, const AnimatorControllerLoader::Controllers& animators)
        : _units(units), _animators(animators) {}

    // Items(1) refuses an empty list, which is what lets the final check take the front of both
    // the node list and the card list. Those two fronts are the same entry, since cards are
    // appended in file order.
    CardsContent Read(const Node& root) {
        root.OnlyMembers({"description", "typeSprites", "look", "templates", "cards"}, "a card catalogue");
        CardsContent cards;
        ReadTypeSprites(root["typeSprites"], cards);
        if (auto look = root.Find("look")) cards.look = ReadLook(*look);
        const auto controller = _animators.find(kCardAnimator);
        if (controller == _animators.end())
            root.Fail(fmt::format("the animation controller \"{}\" in animators.json (every card plays it)", kCardAnimator));
        cards.animator = controller->second;

        for (const Node& node : root["templates"].Items(1)) ReadTemplate(node, cards);
        // Tracks card names only: several cards may play the same template.
        std::set<std::string, std::less<>> names;
        for (const Node& node : root["cards"].Items(1)) {
            CardDef card = ReadCard(node, cards);
            if (!names.insert(card.name).second) node["name"].Fail(fmt::format("a card name used once (\"{}\" is taken)", card.name));
            cards.cards.push_back(std::move(card));
        }
        CheckFirstDeckPlayable(root["cards"].Items().front(), cards);
        return cards;
    }

private:
    // A new player's deck is the first card alone, played with the starting die; a card no face of
    // that die can meet leaves the first battle unplayable. In battle the card plays its template's
    // constraint.
    static void CheckFirstDeckPlayable(const Node& node, const CardsContent& cards) {
        // This is stricter than ReadConstraint, which tries values up to 20. A template with
        // minValue 7 passes there, yet no face from 1 to 6 reaches 7, so it is refused for the
        // first card.
        const int faces = game::kFirstDieFaceCount;
        // The pointer can't be null here: ReadCard stored this name from a template it had found,
        // and templates are not removed. The card's own constraint is deliberately left out of the
        // test, as it doesn't apply in battle.
        const CardTemplateDef& played = *cards.FindTemplate(cards.cards.front().templateName);
        for (int value = 1; value <= faces; ++value)
            if (played.constraint.Accepts(value)) return;
        node["template"].Fail(fmt::format(
            "a first card that the starting die (faces 1 to {}) can play: it is a new player's whole deck, and the "
            "template \"{}\" refuses every face",
            faces, played.name));
    }

    void ReadTypeSprites(const Node& node, CardsContent& cards) {
        node.OnlyMembers({"Unit", "Spell", "Utility"}, "the card fronts by type");
        // Sized before the loop because each sprite is written at its enum value, whatever the
        // order of members in the file. Each type needs an entry.
        cards.typeSprites.resize(game::kCardTypeCount);
        for (game::CardType type : {game::CardType::Unit, game::CardType::Spell, game::CardType::Utility})
            cards.typeSprites[static_cast<size_t>(type)] = node[game::ToString(type)].String(false);
    }

    // The kind is read first, since it decides which members are legal. A RerollCard with a "unit"
    // is therefore refused as having an unknown member rather than silently ignoring it.
    void ReadTemplate(const Node& node, CardsContent& cards) {
        CardTemplateDef authored;
        authored.kind = node["kind"].OneOf(kKinds);
        std::vector<std::string_view> known{"name", "kind", "cardExplanation", "constraint", "color"};
        if (authored.kind == "SpawnUnitCard") known.insert(known.end(), {"unit", "numberOverride"});
        if (authored.kind == "CanonCard") known.push_back("canonBall");
        if (authored.kind == "FreezeUnitCard") known.push_back("freezeAll");
        node.OnlyMembers(known, fmt::format("a {} template", authored.kind));

        authored.name = node["name"].String(false);
        // Tested before the insertion at the end because a map's emplace keeps the existing entry
        // and drops the new one without an error.
        if (cards.templates.contains(authored.name))
            node["name"].Fail(fmt::format("a template name used once (\"{}\" is taken)", authored.name));
        authored.cardExplanation = node["cardExplanation"].String();
        if (auto c = node.Find("constraint")) authored.constraint = ReadConstraint(*c);
        if (auto color = node.Find("color")) authored.color = ReadColor(*color);

        if (authored.kind == "SpawnUnitCard") {
            const Node unit = node["unit"];
            authored.unit = unit.String(false);
            if (!_units.IsFightingUnit(authored.unit)) unit.Fail("the name of a fighting unit of units.json");
            // With no member given the value is 0, the same as an explicit 0.
            authored.numberOverride = node.IntOr("numberOverride", 0, 0, 1000);
        }
        if (authored.kind == "CanonCard") {
            // A ball named by the template must exist as a cannon ball. Without one, the role in
            // the unit records supplies the name, and the emptiness test after this block catches
            // a role that was left blank.
            if (auto ball = node.Find("canonBall")) {
                authored.canonBall = ball->String(false);
                if (_units.KindOf(authored.canonBall) != UnitTemplateKind::CanonBall)
                    ball->Fail("the name of a cannon ball of units.json");
            } else {
                authored.canonBall = _units.canonBall;
            }
            if (authored.canonBall.empty()) node.Fail("a \"canonBall\" (units.json names no cannon ball role)");
        }
        // Left out, the flag is true, matching the default in CardTemplateDef.
        if (authored.kind == "FreezeUnitCard") authored.freezeAll = node.BoolOr("freezeAll", true);
        // The key is copied from the name before the record is moved into the value, because a
        // pair initialises its first member before its second.
        cards.templates.emplace(authored.name, std::move(authored));
    }

    // Must run after every template is stored: a card can name only what is already in the map.
    CardDef ReadCard(const Node& node, const CardsContent& cards) {
        node.OnlyMembers({"name", "type", "cardExplanation", "cardSprite", "template", "constraint"}, "a card");
        CardDef card;
        const Node name = node["name"];
        card.name = name.String(false);
        // A name such as "A:B" would come back from the saved deck as two names.
        if (card.name.find(kSavedDeckSeparator) != std::string::npos)
            name.Fail("a card name without ':' (the saved deck separates names with it)");
        // The result is dereferenced without a test, which holds because OneOf lets through just
        // these three names. They must stay in step with what CardTypeFromName knows.
        card.type = *game::CardTypeFromName(node["type"].OneOf({"Unit", "Spell", "Utility"}));
        card.cardSprite = node.StringOr("cardSprite", "");

        const Node templateName = node["template"];
        const CardTemplateDef* authored = cards.FindTemplate(templateName.String(false));
        if (!authored) templateName.Fail("the name of a template of this file");
        card.templateName = authored->name;

        // The shop's wording follows the card in battle unless the entry says otherwise.
        card.cardExplanation = node.StringOr("cardExplanation", authored->cardExplanation);
        // The card's own constraint replaces the template's as a whole and is not merged with it.
        // If the template has maxValue 4 and the card gives only evenOnly, the card's record has
        // evenOnly set and maxValue 0, meaning unset.
        card.constraint = node.Has("constraint") ? ReadConstraint(node["constraint"]) : authored->constraint;
        return card;
    }

    const UnitsContent& _units;
    const AnimatorControllerLoader::Controllers& _animators;
};

}  // namespace

// The map's std::less<> allows the search by string_view without building a string. The pointer
// leads into the map and stays good while that entry exists; later insertions don't move it.
const CardTemplateDef* CardsContent::FindTemplate(std::string_view name) const {
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
}

// The temporary Reader lasts until Read has returned, so the borrowed arguments need to live only
// through this call.
CardsContent LoadCards(const Node& root, const UnitsContent& units, const AnimatorControllerLoader::Controllers& animators) {
    return Reader(units, animators).Read(root);
}

// Spots and background are required; the other members keep the defaults of CardsLayout when
// absent.
CardsLayout LoadCardsLayout(const Node& root) {
    root.OnlyMembers({"description", "spots", "spotSize", "labelOffset", "background", "cardSpawnPoint"},
                     "a card layout");
    CardsLayout layout;
    for (const Node& node : root["spots"].Items(4)) {
        node.OnlyMembers({"position", "left", "randomRotationRange"}, "a card spot");
        CardSpotLayout spot;
        spot.position = ReadPoint(node["position"]);
        spot.left = node["left"].Bool();
        // The range can't be negative; 0 is allowed.
        spot.randomRotationRange = node.FloatOr("randomRotationRange", spot.randomRotationRange, 0, 180);
        layout.spots.push_back(spot);
    }
    if (auto size = root.Find("spotSize")) layout.spotSize = ReadVector2(*size, 0.01f, kMaxExtent);
    if (auto offset = root.Find("labelOffset")) layout.labelOffset = ReadVector2(*offset, -kMaxExtent, kMaxExtent);
    if (auto cardSpawnPoint = root.Find("cardSpawnPoint")) layout.cardSpawnPoint = ReadPoint(*cardSpawnPoint);

    const Node background = root["background"];
    background.OnlyMembers({"position", "size"}, "the background behind the spots");
    // Read after the spots so that its depth can be compared with each of them. With spots at z
    // -1, a background at -0.5 passes, while one at -1 is refused, because equal depth counts as
    // not behind.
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
