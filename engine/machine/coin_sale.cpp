/*
 * Starts, resumes and counts down a timed offer. The inventory stores when the sale ends, when the
 * last one began and which offer it was; the state bag carries the countdown from one machine to
 * the next. The set-up either begins a new sale or picks up the stored one, and from then on each
 * tick takes a second off and at last hides the sale's parts.
 */
#include "engine/machine/coin_sale.h"

namespace zingaroo {
namespace {

constexpr Seconds saleLength = secondsPerHour;
constexpr Seconds saleInterval = 24 * secondsPerHour;

struct Offer {
    int code;
    std::string_view text;
};

/// By `saleid`, from 1.
constexpr std::array<Offer, 4> offers = {{
    {11, "Get 7,500 coins for a limited time!"},
    {13, "Get 3,000 coins for a limited time!"},
    {14, "Get 4,500 coins for a limited time!"},
    {15, "Get 5,500 coins for a limited time!"},
}};

} // namespace

std::vector<std::string_view> CoinSale::offerTexts() {
    std::vector<std::string_view> texts;
    for (const Offer& offer : offers)
        texts.push_back(offer.text);
    return texts;
}

void CoinSale::setUp() {
    const Container& bar = display_.storeBar();
    bar.get("salebtn").onTap = [this] { saleCoinsClick(); };
    if (display_.complexHud)
        bar.get("saletbtn").onTap = [this] { saleCoinsClick(); };
    bar.get("saletxt").setTouchable(false);
    bar.get("salettxt").setTouchable(false);
    // The code is read at the tap, not now, because checkSale sets it only afterwards.
    display_.closeOnTap(display_.saledialog, "okaybtn", [this] { context_._parent.buyCoins(buySaleValue); });
    display_.closeOnTap(display_.saledialog, "closebtn");
    checkSale();
}

void CoinSale::checkSale() {
    Inventory& inventory = context_.inventory;
    const auto anyOffer = [this] { return context_.device.random.randomRange(1, static_cast<int>(offers.size())); };
    const std::int64_t now = context_.device.clock.now();
    const Inventory::Key ends = Inventory::time("ends", now + saleLength);
    // The default for a player without a stored sale: the test below then reads now > now - 1, so
    // the first visit starts one.
    const Inventory::Key lasts = Inventory::time("lasts", now - saleInterval - 1);
    const Inventory::Key saleid = {"saleid", anyOffer()};

    if (now > inventory.get(lasts) + saleInterval) {
        inventory.set(ends, now + saleLength);
        inventory.set(lasts, now);
        inventory.set(saleid, anyOffer());
        // Puts a full hour in place of whatever an earlier sale left in the state bag, since the
        // countdown below prefers that value to the stored end.
        context_.vars.sseconds = saleLength;
        display_.setVisible(display_.saledialog, true);
    }
    setSaleValue(inventory.get(saleid));

    // Within a run the countdown rests between machines; the stored end decides whether the sale is still on.
    const Seconds remaining = inventory.get(ends) - now;
    // Left with 1800 seconds to go and entered again 600 seconds later, the countdown goes on from
    // 1800 although 1200 remain until the stored end. If 2400 seconds had passed, the remainder
    // would be -600 and the parts would stay hidden.
    setSeconds(context_.vars.sseconds.value_or(remaining));
    showSaleParts(remaining > 0);
    inventory.flush();
}

// The step from 1 to 0 and the hiding take one tick each, so the parts go a second after the count
// reaches 0.
void CoinSale::tick() {
    if (saleseconds > 0)
        setSeconds(saleseconds - 1);
    else
        showSaleParts(false);
}

void CoinSale::setSaleValue(std::int64_t id) {
    // An id outside the table leaves the pack and the text as they were.
    if (id < 1 || id > std::ssize(offers))
        return;
    const Offer& offer = offers[id - 1];
    buySaleValue = offer.code;
    display_.saledialog->get<TextField>("saletext").setText(offer.text);
}

// The value may be negative when a stored sale has long ended; only the text is held at 0, and the
// next tick hides the parts for any value that is not above 0.
void CoinSale::setSeconds(Seconds seconds) {
    // The text stays at 00:01 for the last second; a sale that is over from the start reads 00:00.
    if (seconds > 0 || saleseconds == 0)
        display_.storeBar().get<TextField>("salettxt").setText(countdownText(std::max<Seconds>(seconds, 0)));
    saleseconds = seconds;
    context_.vars.sseconds = seconds;
}

void CoinSale::showSaleParts(bool on) {
    const Container& bar = display_.storeBar();
    for (const char* name : {"saletxt", "salettxt", "salebtn"})
        bar.get(name).setVisible(on);
    if (display_.complexHud)
        bar.get("saletbtn").setVisible(on);
}

void CoinSale::saleCoinsClick() {
    display_.sound_mc->cue("click");
    display_.setVisible(display_.saledialog, true);
}

} // namespace zingaroo
