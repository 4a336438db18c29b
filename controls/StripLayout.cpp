#include "controls/StripLayout.h"

#include "controls/detail/Trunc.h"

#include <algorithm>

namespace {

// The sums around the single-precision margin are worked out in double and truncated once at the
// end, so 0.06 keeps its float error in every result.
constexpr double kSmallGap = 0.01; // One hundredth of the strip between neighbouring buttons.
// Part of the strip's height: the side buttons of CentreSpanningTwo are this high, and captions in
// the centred layouts may be no higher.
constexpr double kCaptionHeightShare = 0.42;

// A divides the width among the icons and one more share, up to the full height. B allows half the
// height and C two thirds, which leaves room for the buttons below.
enum class SizeRule { A, B, C };
enum class Gap { Half, Full };

// One row per type, indexed by the type number. pressColours has no part in the geometry; Run
// copies it into the plan.
struct TypeSkeleton {
    bool rightHalfMargin; // R = W - 0.5*m*a rather than W - m*a.
    bool bottomHalfMargin; // B = H - 0.5*m*H rather than H - m*H.
    SizeRule rule;
    Gap gap; // Unused by the types that put their icons above the buttons.
    bool pressColours;
};

// Types 1, 3 and 6 place their icons themselves; the others use the shared right-end placement.
constexpr TypeSkeleton kSkeletons[kStripLayoutCount] = {
    { false, true, SizeRule::A, Gap::Half, false }, // 0
    { false, false, SizeRule::B, Gap::Half, false }, // 1
    { true, false, SizeRule::A, Gap::Full, true }, // 2
    { false, false, SizeRule::C, Gap::Half, false }, // 3
    { true, false, SizeRule::A, Gap::Half, false }, // 4
    { false, false, SizeRule::A, Gap::Full, false }, // 5
    { false, false, SizeRule::B, Gap::Half, false }, // 6
    { true, false, SizeRule::A, Gap::Half, false }, // 7
    { true, false, SizeRule::A, Gap::Half, false }, // 8
    { true, false, SizeRule::A, Gap::Full, false }, // 9
    { false, true, SizeRule::A, Gap::Half, true }, // 10
    { true, false, SizeRule::A, Gap::Half, true }, // 11
    { true, false, SizeRule::A, Gap::Full, true }, // 12
    { true, false, SizeRule::A, Gap::Half, true }, // 13
    { true, false, SizeRule::A, Gap::Half, true }, // 14
};

// Only the kSlotNext caption depends on the type; an unknown slot gives an empty text.
AnsiString CaptionOf(int slot, int type)
{
    switch (slot) {
    case kSlotTak:
        return "TAK";
    case kSlotNie:
        return "NIE";
    case kSlotGotowe:
        return "GOTOWE";
    case kSlotDobrze:
        return "DOBRZE";
    case kSlotZle:
        return "ŹLE";
    case kSlotMinalCzas:
        return "MINĄŁ CZAS";
    case kSlotDalej:
        return "DALEJ";
    case kSlotNext:
        return type == 8 || type == 9 ? "NASTĘPNE ZDANIE" : "NASTĘPNE";
    default:
        return "";
    }
}

// One layout being worked out: the strip's measures, the skeleton's rectangle and the plan. The
// members carry the layouts' own symbols (W, H, m, a; L, T, R, B) so the formulas read as written.
class Planner {
public:
    Planner(int type, int width, int height, int percent, bool speaker, bool clock)
        : m_type(type)
        , W(width)
        , H(height)
        , m(kStripMargin)
        , a(width * percent / 100)
        , m_speaker(speaker)
        , m_clock(clock)
    {
    }

    StripLayoutPlan Run();

private:
    void Skeleton();
    void IconsAtRightEnd();
    void IconsAbove(); // Types 1, 3 and 6: the icons in a row over the buttons.
    StripButtonPlan& Add(int slot, StripBox box);
    StripBox& BoxOf(int slot);
    // Which caption fitting runs: the routine for three buttons or the one for four.
    enum class Fitting { ThreeButtons, FourButtons };
    void Fit(std::initializer_list<int> slots, Fitting fitting, int maxW, int maxH);
    void FitWithinNarrowest(std::initializer_list<int> slots, Fitting fitting, int height);

    void TwoAboveOneBelow(int left, int right, int top, double height); // Types 0, 5.
    void TwoAboveOneBelowOnRow(int first, int second, int wide); // Types 1, 6.
    void CentreSpanningTwo(int centre, int upper, int lower); // Types 10, 11, 13.
    void Dalej(); // Types 2, 12, 14.
    void LeftOf(int slot, int anchor, int width, double gap);
    void RowOfThree(); // Types 7, 8.

    const int m_type;
    const int W;
    const int H;
    const double m;
    // Width of the button area at the strip's right end. The product comes before the division, so
    // 1366 at 25 percent gives 34150 / 100 = 341.
    const int a;
    const bool m_speaker;
    const bool m_clock;
    // L, T, R and B bound the area left for buttons; IconsAtRightEnd moves R left past the icons
    // it places.
    int L { 0 };
    int T { 0 };
    int R { 0 };
    int B { 0 };
    // Stays -1 when there is neither speaker nor clock, and goes into the plan as IconSide.
    int m_side { -1 };
    StripLayoutPlan m_plan;
};

StripLayoutPlan Planner::Run()
{
    if (m_type < 0 || m_type >= kStripLayoutCount)
        return m_plan;
    m_plan.Known = true;
    m_plan.PressColours = kSkeletons[m_type].pressColours;
    Skeleton();
    const int w = R - L;
    const int h = B - T;
    switch (m_type) {
    case 0:
        TwoAboveOneBelow(kSlotTak, kSlotNie, kSlotGotowe, 0.5 * h - m * H);
        break;
    case 5:
        TwoAboveOneBelow(kSlotDobrze, kSlotZle, kSlotMinalCzas, h / 2 - m * H);
        break;
    case 1:
        TwoAboveOneBelowOnRow(kSlotTak, kSlotNie, kSlotGotowe);
        break;
    case 6:
        TwoAboveOneBelowOnRow(kSlotDobrze, kSlotZle, kSlotMinalCzas);
        break;
    case 2:
        Dalej();
        Fit({ kSlotDalej }, Fitting::FourButtons, W / 8, Trunc(kCaptionHeightShare * H));
        break;
    case 3: {
        const int top = Trunc(m * H + T + m_side);
        const int hh = B - top;
        const int height = Trunc(hh - m * hh);
        Add(kSlotDalej, { L, B - height, w, height });
        int rightEdge = R;
        if (m_plan.Dial) {
            m_plan.Dial->Left = R - m_plan.Dial->Width;
            rightEdge = Trunc(m_plan.Dial->Left - m * a);
        }
        if (m_plan.Speaker)
            m_plan.Speaker->Left = rightEdge - m_plan.Speaker->Width;
        FitWithinNarrowest({ kSlotDalej }, Fitting::ThreeButtons, height);
        break;
    }
    case 4: {
        const int width = Trunc(0.45 * w - 0.3 * m * w);
        const int height = Trunc(0.8 * h - m * H);
        Add(kSlotMinalCzas, { L, B - height, width, height });
        Add(kSlotDalej, { Trunc(m * w + L + width), B - height, width, height });
        FitWithinNarrowest({ kSlotMinalCzas, kSlotDalej }, Fitting::ThreeButtons, height);
        m_plan.DalejTakesMinalCzasSize = true;
        break;
    }
    case 7:
        RowOfThree();
        FitWithinNarrowest({ kSlotMinalCzas, kSlotDobrze, kSlotZle }, Fitting::ThreeButtons,
            BoxOf(kSlotMinalCzas).Height);
        break;
    case 8: {
        RowOfThree();
        const StripBox first = BoxOf(kSlotMinalCzas);
        if (m_speaker)
            LeftOf(kSlotNext, kSlotMinalCzas, first.Width, m * w);
        FitWithinNarrowest({ kSlotMinalCzas, kSlotDobrze, kSlotZle, m_speaker ? kSlotNext : -1 },
            Fitting::FourButtons, first.Height);
        break;
    }
    case 9: {
        const int height = Trunc(0.7 * h - m * H);
        Add(kSlotDalej, { L, B - height, w, height });
        if (m_speaker)
            LeftOf(kSlotNext, kSlotDalej, w, m * w);
        FitWithinNarrowest(
            { kSlotDalej, m_speaker ? kSlotNext : -1 }, Fitting::ThreeButtons, height);
        break;
    }
    case 10:
        CentreSpanningTwo(kSlotGotowe, kSlotTak, kSlotNie);
        break;
    case 11:
        CentreSpanningTwo(kSlotMinalCzas, kSlotDobrze, kSlotZle);
        break;
    case 12:
        Dalej();
        if (m_speaker)
            LeftOf(kSlotNext, kSlotDalej, W / 7, kSmallGap * W);
        Fit({ kSlotDalej, m_speaker ? kSlotNext : -1 }, Fitting::FourButtons, W / 8,
            Trunc(kCaptionHeightShare * H));
        break;
    case 13: {
        CentreSpanningTwo(kSlotMinalCzas, kSlotDobrze, kSlotZle);
        if (m_speaker) {
            LeftOf(kSlotNext, kSlotMinalCzas, BoxOf(kSlotMinalCzas).Width, kSmallGap * W);
            m_plan.FitSlots[3] = kSlotNext;
        }
        break;
    }
    case 14:
        Dalej();
        LeftOf(kSlotMinalCzas, kSlotDalej, W / 7, kSmallGap * W);
        Fit({ kSlotDalej, kSlotMinalCzas }, Fitting::FourButtons, W / 8,
            Trunc(kCaptionHeightShare * H));
        break;
    default:
        break;
    }
    return m_plan;
}

// For type 0 with a margin of 0.06, W = 1000, H = 100 and a = 330, this gives L = 670, R = 980 and
// B = 97. T is 5, not 6, because the single-precision margin is a little under 0.06 and the
// product is truncated.
void Planner::Skeleton()
{
    const TypeSkeleton& k = kSkeletons[m_type];
    L = W - a;
    T = Trunc(H * m);
    R = Trunc(W - (k.rightHalfMargin ? 0.5 : 1.0) * m * a);
    B = Trunc(H - (k.bottomHalfMargin ? 0.5 : 1.0) * m * H);
    // One share for the buttons and one for each icon present; without icons no side is worked
    // out.
    const int n = 1 + (m_speaker ? 1 : 0) + (m_clock ? 1 : 0);
    if (n > 1) {
        switch (k.rule) {
        case SizeRule::A: {
            // With the type 0 numbers and both icons, (310 - 39.6) / 3 gives 90; with one icon the
            // share of 135 is cut to the height, 92.
            const double x = (R - L - 2 * m * a) / n;
            m_side = x > B - T ? B - T : Trunc(x);
            break;
        }
        case SizeRule::B:
            m_side = Trunc(std::min((R - L - m * a) / 2, (B - T - m * H) / 2));
            break;
        case SizeRule::C:
            m_side = Trunc(std::min((R - L - m * a) / 2, (B - T - m * H) * 2 / 3));
            break;
        }
    }
    m_plan.IconSide = m_side;
    if (m_type == 1 || m_type == 3 || m_type == 6)
        IconsAbove();
    else
        IconsAtRightEnd();
}

// The dial takes the outermost place and the speaker the next one inward. With the type 0 numbers
// and both icons, the dial goes to 890 and R to 880, then the speaker to 790 and R to 780, which
// leaves the buttons 110 pixels.
void Planner::IconsAtRightEnd()
{
    const double g = (kSkeletons[m_type].gap == Gap::Half ? 0.5 : 1.0) * m * a;
    if (m_clock) {
        m_plan.Dial = StripBox { R - m_side, T, m_side, m_side };
        R = Trunc(R - g - m_side);
    }
    if (m_speaker) {
        m_plan.Speaker = StripBox { R - m_side, T, m_side, m_side };
        R = Trunc(R - g - m_side);
    }
}

// R stays as it is, so the buttons below keep the full width. The Left values are provisional:
// types 1, 3 and 6 set them again once their buttons are known, while Top and size remain.
void Planner::IconsAbove()
{
    if (m_clock)
        m_plan.Dial = StripBox { R - m_side, T, m_side, m_side };
    if (m_speaker)
        m_plan.Speaker = StripBox { Trunc(R - 2 * m_side - m * a), T, m_side, m_side };
}

// The returned reference holds until the next Add, which may move the buttons.
StripButtonPlan& Planner::Add(int slot, StripBox box)
{
    m_plan.Buttons.push_back({ slot, StripSlotName(slot), CaptionOf(slot, m_type), box });
    return m_plan.Buttons.back();
}

StripBox& Planner::BoxOf(int slot)
{
    for (auto& button : m_plan.Buttons) {
        if (button.Slot == slot)
            return button.Box;
    }
    return m_plan.Buttons.front().Box; // Each layout asks only for buttons it has made.
}

void Planner::Fit(std::initializer_list<int> slots, Fitting fitting, int maxW, int maxH)
{
    std::copy(slots.begin(), slots.end(), m_plan.FitSlots.begin());
    m_plan.FitFour = fitting == Fitting::FourButtons;
    m_plan.FitMaxWidth = maxW;
    m_plan.FitMaxHeight = maxH;
}

// The layouts sized from the button area fit their captions within the narrowest of the fitted
// buttons, the rule the centred layouts follow with their W/8 against buttons at least that wide.
void Planner::FitWithinNarrowest(std::initializer_list<int> slots, Fitting fitting, int height)
{
    int narrowest = 0;
    bool first = true;
    for (int slot : slots) {
        if (slot < 0)
            continue;
        const int width = BoxOf(slot).Width;
        narrowest = first ? width : std::min(narrowest, width);
        first = false;
    }
    Fit(slots, fitting, narrowest, height);
    m_plan.FitWithinButtons = true;
}

void Planner::TwoAboveOneBelow(int left, int right, int below, double heightValue)
{
    const int w = R - L;
    const int height = Trunc(heightValue);
    const int width = Trunc(0.5 * w - 0.5 * m * w);
    Add(left, { L, T, width, height });
    Add(right, { R - width, T, width, height });
    Add(below, { L, B - height, w, height });
    FitWithinNarrowest({ left, right, below }, Fitting::ThreeButtons, height);
}

void Planner::TwoAboveOneBelowOnRow(int left, int right, int below)
{
    const int top = Trunc(m * H + T + m_side);
    const int w = R - L;
    const int hh = B - top;
    const int height = Trunc(hh / 2 - m * hh);
    const int width = Trunc(0.5 * w - 0.5 * m * w);
    const StripBox leftBox = Add(left, { L, top, width, height }).Box;
    const StripBox rightBox = Add(right, { R - width, top, width, height }).Box;
    Add(below, { L, B - height, w, height });
    if (m_plan.Speaker)
        m_plan.Speaker->Left = leftBox.Left + leftBox.Width / 2 - m_plan.Speaker->Width / 2;
    if (m_plan.Dial)
        m_plan.Dial->Left = rightBox.Left + rightBox.Width / 2 - m_plan.Dial->Width / 2;
    FitWithinNarrowest({ left, right, below }, Fitting::ThreeButtons, height);
}

void Planner::CentreSpanningTwo(int centre, int upper, int lower)
{
    const int centreWidth = W / 7;
    const int centreLeft = W / 2 - centreWidth / 2;
    const int sideLeft = Trunc(kSmallGap * W + centreLeft + centreWidth);
    const int sideWidth = W / 8;
    const int v = Trunc(kCaptionHeightShare * H);
    const int upperTop = H / 16;
    const int lowerTop = H / 8 + v;
    Add(centre, { centreLeft, H / 16, centreWidth, lowerTop + v - upperTop });
    Add(upper, { sideLeft, upperTop, sideWidth, v });
    Add(lower, { sideLeft, lowerTop, sideWidth, v });
    Fit({ upper, lower, centre }, Fitting::FourButtons, W / 8, v);
}

// Subtracting H / 16 twice, already rounded, makes the lower margin equal the upper one: H = 120
// gives 7 above, 106 of button and 7 below.
void Planner::Dalej()
{
    const int width = W / 7;
    Add(kSlotDalej, { W / 2 - width / 2, H / 16, width, H - 2 * (H / 16) });
}

// A button of the given width on the anchor's row, its right edge the gap left of the anchor.
void Planner::LeftOf(int slot, int anchor, int width, double gap)
{
    // A copy, because Add may move the anchor's stored box. The name hides the member a inside
    // this method.
    const StripBox a = BoxOf(anchor);
    Add(slot, { Trunc(a.Left - width - gap), a.Top, width, a.Height });
}

// Three widths of 0.3 * (w - m * w) and two gaps of m * w come to about 0.966 of w at a margin of
// 0.06, so the row ends before R. The third position builds on the already truncated second one.
void Planner::RowOfThree()
{
    const int w = R - L;
    const int h = B - T;
    const int width = Trunc(0.3 * w - 0.3 * m * w);
    const int height = Trunc(0.8 * h - m * H);
    const int second = Trunc(m * w + L + width);
    Add(kSlotMinalCzas, { L, B - height, width, height });
    Add(kSlotDobrze, { second, B - height, width, height });
    Add(kSlotZle, { Trunc(m * w + second + width), B - height, width, height });
}

} // namespace

// Add stores this name beside the caption; unlike the caption, it does not depend on the type.
AnsiString StripSlotName(int slot)
{
    switch (slot) {
    case kSlotTak:
        return "PTak";
    case kSlotNie:
        return "PNie";
    case kSlotGotowe:
        return "PGotowe";
    case kSlotDobrze:
        return "PDobrze";
    case kSlotZle:
        return "PZle";
    case kSlotMinalCzas:
        return "PMinalCzas";
    case kSlotDalej:
        return "PDalej";
    case kSlotNext:
        return "PNext";
    default:
        return "";
    }
}

StripLayoutPlan PlanStripLayout(
    int type, int width, int height, int percent, bool speaker, bool clock)
{
    return Planner(type, width, height, percent, speaker, clock).Run();
}

// The upper bounds are inclusive: a width of 800 gives 160, 1024 gives 170, 1280 gives 182 and
// 1281 drops back to 160. The height has to exceed 16, twice the inset, for the panel to have any.
StripBox PlanInfoPanel(int width, int height)
{
    constexpr int kInset = 8;
    int infoWidth = width / 8;
    if (width <= 800)
        infoWidth = width / 5;
    else if (width <= 1024)
        infoWidth = width / 6;
    else if (width <= 1280)
        infoWidth = width / 7;
    return { kInset, kInset, infoWidth, height - 2 * kInset };
}
