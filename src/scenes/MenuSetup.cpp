/*
 * Turns the menu screen, already built from its layout, into a working menu: elements are found by
 * name, given game components and bound to handlers. CheckMenuPages goes through the same control
 * constants at start-up, so a missing element is reported before a scene is built. AddMenuPages
 * first sets up the pages and tab bar, then the shop manager, which shares the tab bar's selector
 * and is held by the slots and the chest, then the deck and settings. Click handlers keep a Ref to
 * their target and test it, so a click after the target is gone does nothing.
 */
#include "scenes/MenuSetup.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "content/Json.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/cards/CardDataList.h"
#include "game/economy/CardChestController.h"
#include "game/economy/CollectionManager.h"
#include "game/economy/DieShop.h"
#include "game/economy/UpgradesManager.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuPagesManager.h"
#include "game/menu/MenuTab.h"
#include "game/menu/MenuTabGrowth.h"
#include "game/menu/PagesSelector.h"
#include "game/menu/SettingsPage.h"
#include "game/util/ShowWhileInState.h"
#include "scenes/Decorations.h"
#include "game/util/GameSounds.h"

namespace scenes {

namespace {

using content::ElementDef;
using content::ElementKind;
using engine::GameObject;
using engine::Ref;

// --- what is bound, by name -----------------------------------------------------------------

// In the menu screen.
constexpr Control kPagesHolder{"MenuPagesManager", ElementKind::Panel};
constexpr Control kTabBar{"PagesSelector", ElementKind::Panel};
constexpr Control kDiceShop{"DiceShop", ElementKind::Panel};
constexpr Control kCardChest{"CardChest", ElementKind::Panel};
constexpr Control kChestPrice{"ChestPrice", ElementKind::Text};
constexpr Control kUnlockButton{"unlockButton", ElementKind::Button};
constexpr Control kComingSoon{"commingSoonImage", {}};
constexpr Control kRevealPanel{"RevealPanel", {}};
constexpr Control kCardFront{"cardFront", ElementKind::Image};
constexpr Control kCardSprite{"cardSprite", ElementKind::Image};
constexpr Control kCardExplanation{"cardExplanation", ElementKind::Text};
constexpr Control kCardConstraint{"cardConstraint", ElementKind::Text};
constexpr Control kDeckGrid{"DeckGrid", ElementKind::Panel};
constexpr Control kSettingsPage{"SettingsPage", ElementKind::Panel};
constexpr Control kSettingsSound{"settingsSound", ElementKind::Button};
constexpr Control kSettingsHaptics{"settingsHaptics", ElementKind::Button};
constexpr Control kSettingsSpeed{"settingsSpeed", ElementKind::Button};
// CheckMenuPages walks this list. A control bound in this screen but left out here would show its
// absence only while the scene is being built.
const std::vector<Control> kMenuControls{kPagesHolder,  kTabBar,     kDiceShop,        kCardChest,      kChestPrice,
                                         kUnlockButton, kComingSoon, kRevealPanel,     kCardFront,      kCardSprite,
                                         kCardExplanation, kCardConstraint, kDeckGrid,
                                         kSettingsPage, kSettingsSound, kSettingsHaptics, kSettingsSpeed};

// In a tab.
constexpr Control kTabPicture{"Background", ElementKind::Image};
constexpr Control kTabIcon{"Icon", ElementKind::Image};
constexpr Control kTabTitle{"Title", ElementKind::Text};
constexpr Control kNotifImage{"notifImage", {}};
const std::vector<Control> kTabControls{kTabPicture, kTabIcon, kTabTitle, kNotifImage};

// In a dice shop slot. The button stands in the buy area, which stands in the slot: the shop finds
// a slot two levels above its button.
constexpr Control kDieImage{"dieImage", ElementKind::Image};
constexpr Control kValueImage{"valueImage", ElementKind::Image};
constexpr Control kValueText{"valueText", ElementKind::Text};
constexpr Control kLockIcon{"lockIcon", {}};
constexpr Control kUpgradeArrow{"upgradeArrow", ElementKind::Image};
constexpr Control kBuyArea{"BuyArea", ElementKind::Panel};
// The name in the layout. AddSlot renames the built object, so in a running scene each slot's
// button carries the name from DieShopButtonName instead.
constexpr Control kActionButton{"actionButton", ElementKind::Button};
constexpr Control kPriceParent{"priceParent", {}};
constexpr Control kPriceText{"priceText", ElementKind::Text};
constexpr Control kUpArrowImage{"upArrowImage", {}};
// The slot's name, "DIE 1" to "DIE 5".
constexpr Control kSlotName{"slotName", ElementKind::Text};
const std::vector<Control> kSlotControls{kDieImage,    kValueImage,  kValueText, kLockIcon,     kUpgradeArrow, kBuyArea,
                                         kActionButton, kPriceParent, kPriceText, kUpArrowImage, kSlotName};

// In a card of the deck view: the picture shown once the card is owned, over its silhouette.
constexpr Control kOwnedCard{"Card", ElementKind::Image};
constexpr Control kCardName{"Name", ElementKind::Text};
constexpr Control kCardConstraintText{"Constraint", ElementKind::Text};
constexpr Control kCardArt{"Art", ElementKind::Image};
const std::vector<Control> kDeckCardControls{kOwnedCard, kCardName, kCardConstraintText, kCardArt};

// The chest animation's reveal, and its end's event; the tab animation's states.
constexpr const char* kRevealState = "reveal";
constexpr const char* kUnlockCompleteEvent = "OnUnlockComplete";
constexpr const char* kSelectedState = "selected";
constexpr const char* kUnselectedState = "unselected";
constexpr float kTabSpacing = 8.0f;

/// `def` placed with its rect's position moved to `position`.
ElementDef PlacedAt(const ElementDef& def, engine::Vector2 position) {
    // The authored definition is shared by every load of the scene, so the move is made on a copy.
    // The caller has to keep that copy alive while it uses elements built from it.
    ElementDef placed = def;
    placed.rect.anchoredPosition = position;
    return placed;
}

/// The object's place among its parent's children: a copy's place is its place in the bar.
int SiblingIndex(const GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    if (!parent) return 0;
    const auto& children = parent->children();
    // The search compares addresses, so it finds this very object and not one of the same name:
    // the third child gives 2.
    return static_cast<int>(std::find(children.begin(), children.end(), &object.transform()) - children.begin());
}

void Bind(engine::Button& button, std::function<void()> click) { button.onClick.Bind(std::move(click)); }

// --- the tab bar ----------------------------------------------------------------------------

/// Fills a copy of the tab template: the tab's parts, its click, its input switch, its share of the
/// bar and the animation that grows it while selected.
void MakeTab(GameObject& root, const content::MenuLayout& layout,
             const std::shared_ptr<const engine::AnimatorController>& controller) {
    // The copy must already hang in the bar at this point, because its name comes from its
    // position there. The first child becomes "menuTab0".
    root.name = MenuTabName(SiblingIndex(root));
    const Elements parts = BuildPanelInto(root, layout.tabTemplate);
    Bounce(parts.Object(kNotifImage));
    auto& tab = root.AddComponent<game::MenuTab>();
    auto& picture = parts.Get<engine::Image>(kTabPicture);
    // Colour and width start at the values of the unselected look below, so a new tab looks right
    // before the animator has entered a state.
    picture.color = layout.tabColor;
    tab.title = parts.Get<engine::Text>(kTabTitle);
    tab.image = parts.Get<engine::Image>(kTabIcon);
    tab.notifImage = parts.Object(kNotifImage);
    tab.canvasGroup = root.AddComponent<engine::CanvasGroup>();
    auto& button = root.AddComponent<engine::Button>();
    button.clickSound = game::sounds::kButton;
    Bind(button, [tab = Ref<game::MenuTab>(tab)] {
        if (tab) tab->OnClick();
    });
    auto& share = root.AddComponent<engine::LayoutElement>();
    share.flexibleWidth = layout.tabWidth;
    auto& animator = root.AddComponent<engine::Animator>(controller);
    // Both behaviours receive the same share and picture and differ only in their Look. The
    // selected state carries the selected width and colour, the unselected one the starting
    // values, so a tab has a look to return to when another is chosen.
    animator.AddBehaviour<game::MenuTabGrowth>(kSelectedState, share, picture,
                                               game::MenuTabGrowth::Look{layout.selectedTabWidth, layout.selectedTabColor});
    animator.AddBehaviour<game::MenuTabGrowth>(kUnselectedState, share, picture,
                                               game::MenuTabGrowth::Look{layout.tabWidth, layout.tabColor});
    tab.animator = animator;
}

// Makes no tabs itself: it gives the selector a template from which copies are made later. The
// selector is returned because both the pages manager and the shop need it.
game::PagesSelector& AddTabBar(GameObject& bar, const SceneAssets& assets) {
    auto& selector = bar.AddComponent<game::PagesSelector>();
    auto& row = bar.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = kTabSpacing;
    // The row has to control its children's width for the flexible width set in MakeTab, and
    // changed by the tab animation, to have an effect.
    row.childControlWidth = true;
    row.childForceExpandWidth = true;
    row.childControlHeight = true;
    row.childAlignment = engine::Alignment::LowerLeft;
    selector.horizontalGroup = row;
    selector.canvasGroup = bar.AddComponent<engine::CanvasGroup>();
    // The template keeps the content it is made from alive for as long as a copy can be made.
    selector.tabTemplate = std::make_shared<const engine::Template>(engine::Template{
        "menuTab", [content = assets.content](GameObject& root) { MakeTab(root, content->screens->menu, content->menuTab); }});
    return selector;
}

// The page objects already exist as children of the holder; they only gain a component here. Their
// order is therefore the layout's, which CheckMenuPages has matched with `layout.pages`.
void AddPages(const Elements& menu, const content::MenuLayout& layout) {
    for (const content::MenuPageDef& authored : layout.pages) {
        auto& page = menu.Object(Control{authored.element, {}}).AddComponent<game::MenuPage>();
        page.title = authored.title;
        page.icon = authored.icon;
    }
}

// --- the shop -------------------------------------------------------------------------------

game::DieShop& AddSlot(GameObject& column, int index, const content::MenuLayout& layout, game::UpgradesManager& shop) {
    // The distance from one slot to the next. With a slot height of 200 and a spacing of 20 the
    // step is 220, so slots 0, 1 and 2 stand at y 0, -220 and -440. The position authored in the
    // template is replaced.
    const float step = layout.dieShopSlot.rect.sizeDelta.y + layout.slotSpacing;
    GameObject& root = Child(column, fmt::format("dieShopSlot{}", index));
    // The elements keep their definitions by address: the placed copy lives as long as they do.
    const ElementDef placed = PlacedAt(layout.dieShopSlot, {0.0f, -static_cast<float>(index) * step});
    const Elements parts = BuildPanelInto(root, placed);
    auto& slot = root.AddComponent<game::DieShop>();
    slot.dieImage = parts.Get<engine::Image>(kDieImage);
    PopIn(parts.Object(kDieImage));
    slot.valueImage = parts.Get<engine::Image>(kValueImage);
    slot.valueText = parts.Get<engine::Text>(kValueText);
    slot.lockIcon = parts.Object(kLockIcon);
    slot.upgradeArrow = parts.Get<engine::Image>(kUpgradeArrow);
    auto& button = parts.Get<engine::Button>(kActionButton);
    // Renamed only after the lookup by its authored name.
    button.gameObject().name = DieShopButtonName(index);
    slot.actionButton = button;
    // The caption has no control name of its own: it is the text found under the button, so the
    // layout should give the button just one.
    slot.actionLabel = button.gameObject().GetComponentInChildren<engine::Text>(true);
    slot.priceParent = parts.Object(kPriceParent);
    slot.priceText = parts.Get<engine::Text>(kPriceText);
    slot.upArrowImage = parts.Object(kUpArrowImage);
    // The player's numbers start at 1 while names and positions start at 0: the slot with index 4
    // reads "DIE 5" and its button is "dieShopButton4".
    parts.Get<engine::Text>(kSlotName).text = fmt::format("DIE {}", index + 1);
    // The shop receives the clicked object and not the index, so it depends on where the button
    // stands in the hierarchy.
    Bind(button, [shop = Ref<game::UpgradesManager>(shop), clicked = Ref<GameObject>(button.gameObject())] {
        if (shop && clicked) shop->ActionDiceShop(*clicked);
    });
    return slot;
}

// Wires both ends of an unlock: the button starts it with BuyNextCard, and an event of the chest's
// animation finishes it with OnUnlockComplete. The widgets of the revealed card go to the shop,
// not to the chest component.
void AddCardChest(const Elements& menu, const SceneAssets& assets, game::UpgradesManager& shop) {
    GameObject& chestObject = menu.Object(kCardChest);
    auto& chest = chestObject.AddComponent<game::CardChestController>();
    chest.priceText = menu.Get<engine::Text>(kChestPrice);
    chest.unlockButton = menu.Get<engine::Button>(kUnlockButton);
    chest.commingSoonImage = menu.Object(kComingSoon);
    Bind(*chest.unlockButton, [shop = Ref<game::UpgradesManager>(shop)] {
        if (shop) shop->BuyNextCard();
    });
    shop.cardChest = chest;

    // The reveal shows the new card and, at its end, gives the tabs back.
    auto& animator = chestObject.AddComponent<engine::Animator>(assets.content->cardChest);
    animator.AddBehaviour<game::ShowWhileInState>(kRevealState, menu.Object(kRevealPanel));
    // Other events are ignored. Nothing else here calls OnUnlockComplete, so the chest's animation
    // has to send this event for the tabs to come back.
    animator.SetEventHandler([shop = Ref<game::UpgradesManager>(shop)](const std::string& event) {
        if (event == kUnlockCompleteEvent && shop) shop->OnUnlockComplete();
    });
    shop.cardChestAnimator = animator;
    shop.cardFront = menu.Get<engine::Image>(kCardFront);
    shop.cardSprite = menu.Get<engine::Image>(kCardSprite);
    shop.cardExplanation = menu.Get<engine::Text>(kCardExplanation);
    shop.cardConstraint = menu.Get<engine::Text>(kCardConstraint);
}

// --- the deck view --------------------------------------------------------------------------

/// Card `index` of the catalogue in the grid: its front, art, name and constraint, hidden until owned.
GameObject& AddDeckCard(GameObject& grid, int index, const content::MenuLayout& layout, const SceneAssets& assets) {
    const engine::Vector2 size = layout.deckCard.rect.sizeDelta;
    const int columns = layout.deckColumns;
    // Cards fill the grid row by row: with 3 columns, index 4 lands in column 1 of row 1. The
    // number of columns must be at least 1, since it divides the index.
    const int column = index % columns;
    const int row = index / columns;
    // One gap fewer than there are columns: 3 cards 100 wide with gaps of 10 give 320.
    const float rowWidth = static_cast<float>(columns) * size.x + static_cast<float>(columns - 1) * layout.deckSpacing.x;
    // Centres a full row on x 0. With the numbers above the left edge is at -160, so the cards
    // stand at -110, 0 and 110. With a height of 150 and a vertical gap of 10, index 4 gets x 0, y
    // -160. A last row that is not full keeps these columns and is not centred again.
    const engine::Vector2 place{-rowWidth / 2.0f + size.x / 2.0f + static_cast<float>(column) * (size.x + layout.deckSpacing.x),
                                -static_cast<float>(row) * (size.y + layout.deckSpacing.y)};
    GameObject& root = Child(grid, fmt::format("DeckCard{}", index));
    const ElementDef placed = PlacedAt(layout.deckCard, place);
    const Elements parts = BuildPanelInto(root, placed);
    const game::Card& card = assets.cards->cards.at(static_cast<size_t>(index));
    auto& front = parts.Get<engine::Image>(kOwnedCard);
    front.sprite = assets.cards->GetCardFrontFromType(card.type);
    parts.Get<engine::Text>(kCardName).text = card.name;
    parts.Get<engine::Text>(kCardConstraintText).text = card.GetConstraintText();
    auto& art = parts.Get<engine::Image>(kCardArt);
    art.sprite = card.cardSprite;
    // The same index reads the authored list, so both lists must have the same order. An index
    // past the end of either throws from `at`.
    const content::CardDef& authored = assets.content->cards->cards.at(static_cast<size_t>(index));
    // A card whose template is not found keeps the art colour of the layout.
    if (const content::CardTemplateDef* kind = assets.content->cards->FindTemplate(authored.templateName))
        art.color = kind->color;
    // Returns the front and not the whole card, so that hiding it until the card is owned leaves
    // the silhouette in the grid.
    return front.gameObject();
}

/// The settings page: each control switches its setting; its caption shows the value.
void AddSettingsPage(const Elements& menu) {
    auto& page = menu.Object(kSettingsPage).AddComponent<game::SettingsPage>();
    // `caption` refers to the page's own label field, so the assignment below fills the page
    // directly.
    const auto bind = [&](const Control& control, engine::Ref<engine::Text>& caption, void (game::SettingsPage::*toggle)()) {
        engine::Button& button = menu.Get<engine::Button>(control);
        caption = button.gameObject().GetComponentInChildren<engine::Text>(true);
        // The click outlives this function, so it copies the page's Ref and the member pointer and
        // captures nothing by reference.
        Bind(button, [settings = Ref<game::SettingsPage>(page), toggle] {
            if (settings) (settings.get()->*toggle)();
        });
    };
    bind(kSettingsSound, page.soundLabel, &game::SettingsPage::ToggleSound);
    bind(kSettingsHaptics, page.hapticsLabel, &game::SettingsPage::ToggleHaptics);
    bind(kSettingsSpeed, page.speedLabel, &game::SettingsPage::ToggleSpeed);
}

}  // namespace

// Tabs count from 0, and MakeTab takes the name from here, so scripts and the menu agree on it.
std::string MenuTabName(int tab) { return fmt::format("menuTab{}", tab); }
std::string DieShopButtonName(int slot) { return fmt::format("dieShopButton{}", slot); }

// Needs a menu whose elements are all built, and `assets.content` with its screens. The order
// below matters: the selector must exist before the shop takes it, and the shop before the slots
// and the chest are bound to it.
void AddMenuPages(engine::Scene& scene, const Elements& menu, const SceneAssets& assets, BattleParts& parts) {
    const content::MenuLayout& layout = assets.content->screens->menu;
    auto& manager = menu.Object(kPagesHolder).AddComponent<game::MenuPagesManager>();
    AddPages(menu, layout);
    manager.selector = AddTabBar(menu.Object(kTabBar), assets);

    auto& shop = scene.CreateObject("UpgradesManager").AddComponent<game::UpgradesManager>();
    shop.selector = manager.selector;
    GameObject& column = menu.Object(kDiceShop);
    // Slots are added in index order, so an entry's position in `diceShop` is also the number in
    // its button's name.
    for (int i = 0; i < game::kDiceShopSlotCount; ++i) shop.diceShop.emplace_back(AddSlot(column, i, layout, shop));
    AddCardChest(menu, assets, shop);
    // A plain pointer to a component that belongs to the scene: it is of use only while the scene
    // lives.
    parts.upgrades = &shop;

    auto& collection = scene.CreateObject("CollectionManager").AddComponent<game::CollectionManager>();
    // MakeSceneAssets leaves the catalogue null when the content has no units or no cards, and the
    // deck then stays empty. When it is set, the content's own card list is there too, which
    // AddDeckCard reads without a test.
    if (assets.cards) {
        GameObject& grid = menu.Object(kDeckGrid);
        for (size_t i = 0; i < assets.cards->cards.size(); ++i)
            collection.deckCards.emplace_back(AddDeckCard(grid, static_cast<int>(i), layout, assets));
    }
    parts.collection = &collection;
    AddSettingsPage(menu);
}

// Throws at the first thing that is wrong, so a normal return means that the controls, the page
// order, the three templates and the nesting of the slot's button all hold.
void CheckMenuPages(const content::ScreensContent& screens, const content::ElementDef& menuScreen) {
    const std::string& file = screens.file;
    for (const Control& control : kMenuControls) RequireControl(file, menuScreen, control);
    const content::MenuLayout& layout = screens.menu;

    // The pages are the holder's children, all of them, in tab order: the menu walks them so.
    const ElementDef& holder = RequireControl(file, menuScreen, kPagesHolder);
    // A page must exist below the holder and also be its child number i. With pages A, B, C and
    // children A, C, B, the check stops at i = 1, where it finds C.
    for (size_t i = 0; i < layout.pages.size(); ++i) {
        const std::string& page = layout.pages[i].element;
        RequireControl(file, holder, Control{page, {}});
        // The size is tested first, so a holder with too few children ends in the error below and
        // not in a read past its end.
        if (i >= holder.children.size() || holder.children[i].name != page)
            throw content::ContentError(file, holder.path + "/children",
                                        fmt::format("the page \"{}\" as child {} of \"{}\", in the order of menu.pages", page,
                                                    i, holder.name));
    }
    // The loop has shown that the first children are the pages, so comparing the counts is enough
    // to find extra ones.
    if (holder.children.size() != layout.pages.size())
        throw content::ContentError(file, holder.path + "/children",
                                    fmt::format("only the pages of menu.pages in \"{}\" ({} children, {} pages)", holder.name,
                                                holder.children.size(), layout.pages.size()));

    for (const Control& control : kTabControls) RequireControl(file, layout.tabTemplate, control);
    for (const Control& control : kDeckCardControls) RequireControl(file, layout.deckCard, control);
    for (const Control& control : kSlotControls) RequireControl(file, layout.dieShopSlot, control);
    // The shop finds a slot two levels above its button.
    const ElementDef& area = RequireControl(file, layout.dieShopSlot, kBuyArea);
    // Compares addresses, not names: the very element found above must be a direct child of the
    // slot, not one nested deeper.
    const bool areaInSlot = std::any_of(layout.dieShopSlot.children.begin(), layout.dieShopSlot.children.end(),
                                        [&](const ElementDef& child) { return &child == &area; });
    // The button's presence and kind were checked with the slot's controls; only its place is left
    // to test.
    const bool buttonInArea = std::any_of(area.children.begin(), area.children.end(),
                                          [](const ElementDef& child) { return child.name == kActionButton.name; });
    if (!areaInSlot || !buttonInArea)
        throw content::ContentError(file, area.path,
                                    "\"actionButton\" as a child of \"BuyArea\", itself a child of the slot (the shop finds "
                                    "a slot two levels above its button)");
}

}  // namespace scenes
