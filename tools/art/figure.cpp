// The jointed soldier and its pose table. Every frame of the three soldier sheets is this one figure
// in another pose, so the squad looks the same in every animation.
#include "tools/art/figure.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {
// Bone lengths in picture pixels. Build places the joints with them, and Reach uses the two arm
// lengths again to solve for the elbow, so a changed arm length also changes how far a hand can
// get: 5.2 + 5.0, less a small margin, is 10.15.
constexpr double kThigh = 6.2, kShin = 6.0, kTorso = 7.4, kUpperArm = 5.2, kForearm = 5.0;
// Broad limbs and a big helmeted head: the squad must be found at a glance in a 32-pixel cell.
constexpr double kLegWidth = 6.0, kArmWidth = 4.6, kTorsoWidth = 11.0, kHeadRadius = 4.4;
// The head and helmet were drawn for a radius of 3.6; they scale with it.
constexpr double kHeadScale = kHeadRadius / 3.6;
// Side of the square picture the figure is drawn on before it reaches the target. DrawFigure and
// Body treat y = 45 as the ground line, which leaves 5 pixels below the soles, so a new size needs
// those two places checked as well.
constexpr int kFrame = 50;

double Rad(double degrees) {
    return degrees * M_PI / 180.0;
}

// A limb angle (0 down, positive forward) as a unit vector.
Point Down(double degrees) {
    return {std::sin(Rad(degrees)), std::cos(Rad(degrees))};
}
// A tool angle (0 right, 90 up) as a unit vector.
Point Toward(double degrees) {
    return {std::cos(Rad(degrees)), -std::sin(Rad(degrees))};
}
// Moves a by k times b. A negative k steps backwards along b, which the callers use for the ankle,
// the launcher's rear end and the upper side of a tool.
Point Add(Point a, Point b, double k = 1) {
    return {a.x + b.x * k, a.y + b.y * k};
}

// The joints of one pose in picture coordinates, before the shift and rotation that Body applies.
// The shin angles are stored beside the feet because Boot and Ankle need the direction of the
// lower leg and not just its end point.
struct Skeleton {
    Point hip, shoulder, neck, head;
    Point kneeNear, footNear, kneeFar, footFar;
    Point elbowNear, handNear, elbowFar, handFar;
    double shinNear = 0, shinFar = 0;
};

// Two-bone reach from the shoulder to a target, elbow kept low (arms hang, they do not flap up).
void Reach(Point shoulder, Point target, Point* elbow, Point* hand) {
    // Solves the triangle of shoulder, elbow and hand by the law of cosines. With the shoulder at
    // (16, 30) and the target at (24, 30), d is 8, the angle at the shoulder about 37.5 degrees,
    // and the two possible elbows lie near (20.1, 26.8) and (20.1, 33.2); the second is taken
    // because y grows downwards.
    double dx = target.x - shoulder.x, dy = target.y - shoulder.y;
    double d = std::hypot(dx, dy);
    // Stops 0.05 short of a straight arm, so that even a fully stretched one keeps a slight bend.
    const double maxReach = kUpperArm + kForearm - 0.05;
    // A target out of reach is pulled in along the same direction. The hand then stops short of
    // the point asked for and the arm keeps its length.
    if (d > maxReach) {
        dx *= maxReach / d;
        dy *= maxReach / d;
        d = maxReach;
    }
    // Keeps the division below away from zero when the target sits on the shoulder. The hand still
    // goes to the real target, so under a distance of 1 the forearm is no longer exactly its set
    // length.
    d = std::max(d, 1.0);
    const double base = std::atan2(dy, dx);
    const double cosA = (kUpperArm * kUpperArm + d * d - kForearm * kForearm) / (2 * kUpperArm * d);
    // Clamped because rounding or an impossible triangle could push the cosine outside [-1, 1],
    // where acos returns NaN and the whole arm would be lost.
    const double a = std::acos(std::max(-1.0, std::min(1.0, cosA)));
    const Point e1 = {shoulder.x + kUpperArm * std::cos(base + a),
                      shoulder.y + kUpperArm * std::sin(base + a)};
    const Point e2 = {shoulder.x + kUpperArm * std::cos(base - a),
                      shoulder.y + kUpperArm * std::sin(base - a)};
    *elbow = e1.y > e2.y ? e1 : e2;
    *hand = {shoulder.x + dx, shoulder.y + dy};
}

// Walks outwards from the hip, so moving the hip moves the whole skeleton with it. The arms set
// here follow the pose's angles; DrawFigure overwrites them with Reach when the hands have a
// target.
Skeleton Build(const Pose& pose) {
    Skeleton s;
    s.hip = {pose.hipX, pose.hipY};
    const Point up = {std::sin(Rad(pose.lean)), -std::cos(Rad(pose.lean))};
    s.shoulder = Add(s.hip, up, kTorso);
    s.neck = Add(s.shoulder, up, 1.0);
    // The head tilt is added to the lean, so it is relative to the body. Head rotates the face and
    // helmet by the same sum, and the two must agree or the helmet slides off the skull.
    const Point headUp = {std::sin(Rad(pose.lean + pose.headTilt)),
                          -std::cos(Rad(pose.lean + pose.headTilt))};
    s.head = Add(s.neck, headUp, 3.2 * kHeadScale);
    s.kneeNear = Add(s.hip, Down(pose.thighNear), kThigh);
    // A knee angle folds the shin backwards from the line of the thigh: a thigh at 30 with a knee
    // of 40 gives a shin at -10.
    s.shinNear = pose.thighNear - pose.kneeNear;
    s.footNear = Add(s.kneeNear, Down(s.shinNear), kShin);
    s.kneeFar = Add(s.hip, Down(pose.thighFar), kThigh);
    s.shinFar = pose.thighFar - pose.kneeFar;
    s.footFar = Add(s.kneeFar, Down(s.shinFar), kShin);
    s.elbowNear = Add(s.shoulder, Down(pose.armNear), kUpperArm);
    // The elbow adds to the arm's angle where the knee subtracts from the thigh's, so a positive
    // elbow bends the forearm forwards.
    s.handNear = Add(s.elbowNear, Down(pose.armNear + pose.elbowNear), kForearm);
    s.elbowFar = Add(s.shoulder, Down(pose.armFar), kUpperArm);
    s.handFar = Add(s.elbowFar, Down(pose.armFar + pose.elbowFar), kForearm);
    return s;
}

// Where the hands go when they hold a tool: a rifle at the shoulder, a launcher on it, a pickaxe by
// the end of its haft.
void ToolGrips(const Pose& pose, const Skeleton& s, Point* nearHand, Point* farHand) {
    // Grip points are measured along the tool and across it. At aim 0 the normal is (0, 1),
    // straight down the picture, so a negative offset lies above the tool's axis.
    const Point dir = Toward(pose.aim);
    const Point normal = {-dir.y, dir.x};
    switch (pose.tool) {
    case Tool::Rifle: {
        // The same anchor, shoulder plus (1.2, 1.2), is written out again where Body draws the
        // rifle. Both must change together or the hands leave the weapon; the launcher's centre is
        // paired in the same way.
        const Point butt = Add(s.shoulder, {1.2, 1.2});
        *nearHand = Add(Add(butt, dir, 4.5), normal, -1.2);
        *farHand = Add(butt, dir, 10);
        break;
    }
    case Tool::Launcher: {
        const Point centre = Add(Add(s.shoulder, {0.5, -2.2}), dir, 1);
        *nearHand = Add(Add(centre, dir, 2.5), normal, -2.5);
        *farHand = Add(Add(centre, dir, 8), normal, -1.5);
        break;
    }
    // The pick hangs from the hand instead of the shoulder: the pose's near hand sets its place,
    // and the far hand follows 2.5 pixels up the haft.
    case Tool::Pick:
        *nearHand = pose.handNear;
        *farHand = Add(pose.handNear, dir, 2.5);
        break;
    default:
        break;
    }
}

// Strokes both bones as one path, first in the outline colour and 2 pixels wider, then in the
// limb's colour. Outlining the bones separately would draw a dark line across the knee or elbow;
// this way a rim of 1 pixel remains around the limb.
void Limb(cairo_t* cr, Point a, Point b, Point c, double width, const Rgba& colour, const Rgba& outline) {
    for (int pass = 0; pass < 2; ++pass) {
        SetColour(cr, pass == 0 ? outline : colour);
        cairo_set_line_width(cr, pass == 0 ? width + 2 : width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, c.x, c.y);
        cairo_stroke(cr);
    }
}

void Boot(cairo_t* cr, const Palette& p, Point foot, double shin, double shade) {
    cairo_save(cr);
    cairo_translate(cr, foot.x, foot.y);
    cairo_rotate(cr, Rad(shin) * 0.6);
    RoundRectPath(cr, -2.2, -1.6, 7.0, 3.4, 1.2);
    FillPath(cr, p["boot"].Shade(shade), p["outline"]);
    cairo_restore(cr);
}

void Hand(cairo_t* cr, const Palette& p, Point hand, double shade) {
    Disc(cr, hand.x, hand.y, 2.3, p["outline"]);
    Disc(cr, hand.x, hand.y, 1.5, p["skin_shade"].Shade(shade));
}

// The dark line runs the full length first, then the metal and the wood are laid on top, so the
// parts share one outline. The wood ends and the metal begins 5.5 pixels from the butt.
void Rifle(cairo_t* cr, const Palette& p, Point butt, double aim, double length) {
    const Point dir = Toward(aim);
    const Point muzzle = Add(butt, dir, length);
    const Point stockEnd = Add(butt, dir, 5.5);
    Line(cr, butt.x, butt.y, muzzle.x, muzzle.y, 3.0, p["outline"]);
    Line(cr, stockEnd.x, stockEnd.y, muzzle.x, muzzle.y, 1.3, p["rifle"]);
    Line(cr, butt.x, butt.y, stockEnd.x, stockEnd.y, 2.2, p["rifle_wood"]);
    const Point mag = Add(butt, dir, 8);
    // The magazine hangs below the barrel, whichever way the rifle points.
    const Point magEnd = Add(mag, {-dir.y, dir.x}, 2.5);
    Line(cr, mag.x, mag.y, magEnd.x, magEnd.y, 1.6, p["rifle"]);
}

void Launcher(cairo_t* cr, const Palette& p, Point centre, double aim) {
    const Point dir = Toward(aim);
    // The tube reaches further forward of its centre than behind it: 8.5 back and 11 ahead, 19.5
    // pixels in total.
    const Point back = Add(centre, dir, -8.5), front = Add(centre, dir, 11);
    Line(cr, back.x, back.y, front.x, front.y, 5.2, p["outline"]);
    Line(cr, back.x, back.y, front.x, front.y, 3.4, p["tube"]);
    // The offset (dir.y, -dir.x) is the opposite of the normal used in ToolGrips: at aim 0 it
    // points up, at aim 90 to the left, which keeps the highlight on the side lit from the top
    // left. The sight sits on that same side.
    const Point lit = Add(back, {dir.y * 0.8, -dir.x * 0.8});
    const Point litEnd = Add(front, {dir.y * 0.8, -dir.x * 0.8});
    Line(cr, lit.x, lit.y, litEnd.x, litEnd.y, 0.9, p["tube_light"]);
    const Point mouth = Add(front, dir, -0.6);
    Disc(cr, mouth.x, mouth.y, 1.2, p["tip_red"]);
    const Point sight = Add(Add(centre, dir, 3), {dir.y * 3, -dir.x * 3});
    Disc(cr, sight.x, sight.y, 1.0, p["outline"]);
}

void Pickaxe(cairo_t* cr, const Palette& p, Point grip, double aim) {
    const Point dir = Toward(aim);
    // The haft starts 1.5 pixels behind the grip, so a stub shows below the fist.
    const Point end = Add(grip, dir, -1.5), top = Add(grip, dir, 12);
    Line(cr, end.x, end.y, top.x, top.y, 2.6, p["outline"]);
    Line(cr, end.x, end.y, top.x, top.y, 1.4, p["haft"]);
    // The head: a curved bar across the haft, pointed at both ends.
    const Point n = {-dir.y, dir.x};
    const Point a = Add(top, n, 5.5), b = Add(top, n, -5.5);
    // The control points lie 1.6 pixels beyond the top of the haft while the ends lie level with
    // it, so the bar bows away from the hand. A cubic curve reaches three quarters of that height,
    // about 1.2 pixels at the middle.
    const Point ca = Add(Add(top, n, 3), dir, 1.6), cb = Add(Add(top, n, -3), dir, 1.6);
    for (int pass = 0; pass < 2; ++pass) {
        SetColour(cr, pass == 0 ? p["outline"] : p["axe_head"]);
        cairo_set_line_width(cr, pass == 0 ? 3.0 : 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, ca.x, ca.y, cb.x, cb.y, b.x, b.y);
        cairo_stroke(cr);
    }
}

// Carried across the back while the hands are free.
void SlungRifle(cairo_t* cr, const Palette& p, const Skeleton& s, double lean) {
    const Point back = Add(s.shoulder, {-3.5, 0});
    // The lower end swings back as the body leans forward while the upper end stays fixed to the
    // shoulder: at lean 0 it hangs straight below the back point, at 30 it has moved 4.5 pixels to
    // the rear.
    const Point from = Add(back, {std::sin(Rad(lean)) * -9, 9});
    const Point to = Add(back, {2.5, -6});
    Line(cr, from.x, from.y, to.x, to.y, 2.8, p["outline"]);
    Line(cr, from.x, from.y, to.x, to.y, 1.2, p["rifle"]);
}

void Torso(cairo_t* cr, const Palette& p, const Skeleton& s) {
    Line(cr, s.hip.x, s.hip.y, s.shoulder.x, s.shoulder.y, kTorsoWidth + 2, p["outline"]);
    Line(cr, s.hip.x, s.hip.y, s.shoulder.x, s.shoulder.y, kTorsoWidth, p["olive"]);
    // Light from the top left: a lighter stripe on the chest side.
    const double dx = s.shoulder.x - s.hip.x, dy = s.shoulder.y - s.hip.y;
    // Equals kTorso whatever the lean, because Build puts the shoulder that far from the hip, so
    // the divisions by it do not meet zero.
    const double len = std::hypot(dx, dy);
    // For an upright torso dx is 0 and dy is -7.4, which makes n equal to (1, 0): positive offsets
    // along n go right in the picture and negative ones left.
    const Point n = {-dy / len, dx / len}; // points backwards-up for a figure facing right
    const Point a = Add(Add(s.hip, n, -2.4), {dx / len, dy / len}, 1),
                b = Add(Add(s.shoulder, n, -2.4), {dx / len, dy / len}, -1);
    Line(cr, a.x, a.y, b.x, b.y, 1.8, p["olive_light"]);
    // Webbing: the belt at the hip and a strap over the chest.
    const Point beltA = Add(Add(s.hip, n, 4.6), {dx / len, dy / len}, 1.6);
    const Point beltB = Add(Add(s.hip, n, -4.6), {dx / len, dy / len}, 1.6);
    Line(cr, beltA.x, beltA.y, beltB.x, beltB.y, 2.0, p["webbing"]);
    const Point strapA = Add(Add(s.shoulder, n, 3.4), {dx / len, dy / len}, -0.5);
    const Point strapB = Add(Add(s.hip, n, -3.4), {dx / len, dy / len}, 2.2);
    Line(cr, strapA.x, strapA.y, strapB.x, strapB.y, 1.3, p["webbing"]);
    // A pouch on the belt, front side.
    const Point pouch = Add(Add(s.hip, n, -4.0), {dx / len, dy / len}, 3.2);
    Disc(cr, pouch.x, pouch.y, 1.7, p["webbing"].Shade(0.8));
}

void Head(cairo_t* cr, const Palette& p, const Skeleton& s, const Pose& pose) {
    // The neck goes down before the head, whose disc then covers its upper end.
    Line(cr, s.shoulder.x, s.shoulder.y, s.neck.x, s.neck.y, 3.6, p["skin_shade"]);
    Disc(cr, s.head.x, s.head.y, kHeadRadius + 0.9, p["outline"]);
    Disc(cr, s.head.x, s.head.y, kHeadRadius, p["skin"]);
    cairo_save(cr);
    cairo_translate(cr, s.head.x, s.head.y);
    cairo_rotate(cr, Rad(pose.lean + pose.headTilt));
    // From here on, coordinates belong to a head of radius 3.6 centred on the origin and turned
    // with the body. The two discs above are in picture pixels and already use the scaled radius,
    // so they must stay outside this transform.
    cairo_scale(cr, kHeadScale, kHeadScale);
    // The face looks right: an eye under the brim, a shaded jaw at the back.
    Disc(cr, -1.6, 1.6, 1.6, p["skin_shade"].Alpha(0.8));
    FillRect(cr, 1.6, 0.2, 1.1, 1.2, p["outline"]);
    // The helmet: a dome over the crown and the back of the head, its brim above the eye.
    cairo_new_path(cr);
    // With y pointing down, cairo's angles run clockwise on screen, so the arc from pi to 2 pi
    // passes over the top. The two lines after it form the brim, which sticks out past the dome on
    // both sides.
    cairo_arc(cr, -0.5, -0.6, 4.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 5.0, -0.3);
    cairo_line_to(cr, -5.4, -0.3);
    cairo_close_path(cr);
    FillPath(cr, p["helmet"], p["outline"], 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, -1.2, -1.4, 2.6, M_PI * 1.15, M_PI * 1.55);
    SetColour(cr, p["helmet_light"]);
    // The stroke happens while the head's scale is still in force, so 1.2 comes out about 1.47
    // pixels wide.
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Where the trouser leg ends: high enough that its round end stays inside the boot.
Point Ankle(Point foot, double shin) {
    // Backs up the shin by 6 / 2 - 1.3 = 1.7 pixels. The leg's round end has a radius of 3 and so
    // reaches 1.3 pixels past the foot joint. A wider leg is pulled back further and keeps that
    // distance.
    return Add(foot, Down(shin), -(kLegWidth / 2 - 1.3));
}

// The figure itself, facing right, on a picture of its own.
void Body(cairo_t* cr, const Palette& p, const Pose& pose, const Skeleton& s, Point nearHand) {
    // Layers run from back to front: slung rifle, far arm and leg, torso, head, near leg, tool,
    // near arm. The near arm comes last so that its hand closes over the tool. The transforms set
    // here stay on the context when Body returns.
    cairo_translate(cr, pose.shiftX, pose.shiftY);
    if (pose.rotate != 0) {
        // Turns about the point on the ground below the hip, so a toppling figure pivots at its
        // feet. A positive angle is clockwise: rot=90 lays the head to the right. The shift comes
        // first, so the pivot moves along with it.
        const Point pivot = {pose.hipX, 45};
        cairo_translate(cr, pivot.x, pivot.y);
        cairo_rotate(cr, Rad(pose.rotate));
        cairo_translate(cr, -pivot.x, -pivot.y);
    }
    // Far hand and boot are darkened by this factor, and the far sleeve and trouser leg use the
    // darker olive, so the two sides of the body can be told apart where they cross.
    const double far = 0.78;
    if (pose.tool == Tool::Sling)
        SlungRifle(cr, p, s, pose.lean);
    Limb(cr, s.shoulder, s.elbowFar, s.handFar, kArmWidth, p["olive_dark"], p["outline"]);
    Hand(cr, p, s.handFar, far);
    Limb(cr, s.hip, s.kneeFar, Ankle(s.footFar, s.shinFar), kLegWidth, p["olive_dark"], p["outline"]);
    Boot(cr, p, s.footFar, s.shinFar, far);
    Torso(cr, p, s);
    Head(cr, p, s, pose);
    Limb(cr, s.hip, s.kneeNear, Ankle(s.footNear, s.shinNear), kLegWidth, p["olive"], p["outline"]);
    Boot(cr, p, s.footNear, s.shinNear, 1.0);
    switch (pose.tool) {
    case Tool::Rifle:
        Rifle(cr, p, Add(s.shoulder, {1.2, 1.2}), pose.aim, 17);
        break;
    case Tool::Launcher:
        Launcher(cr, p, Add(Add(s.shoulder, {0.5, -2.2}), Toward(pose.aim), 1), pose.aim);
        break;
    case Tool::Pick:
        // Drawn at the requested grip, not at the place where Reach stopped the hand. If the pose
        // puts that point more than 10.15 pixels from the shoulder, haft and hand part.
        Pickaxe(cr, p, nearHand, pose.aim);
        break;
    default:
        break;
    }
    Limb(cr, s.shoulder, s.elbowNear, s.handNear, kArmWidth, p["olive"], p["outline"]);
    Hand(cr, p, s.handNear, 1.0);
}
} // namespace

// Settles the height, then the hands, then paints. The order matters because the grips of rifle
// and launcher hang on the shoulder, which grounding moves. It works on a copy, so the caller's
// pose keeps its own hip height.
void DrawFigure(cairo_t* cr, const Palette& p, const Pose& given) {
    Pose pose = given;
    Skeleton s = Build(pose);
    if (pose.ground) {
        // The sole counts as 1.7 pixels below the foot joint. With feet at y 40.3 and 38, the
        // lowest point is 42, so the hip drops by 3 and the lower foot stands on 45. Body's shift
        // and rotation come later and can still lift a grounded figure.
        const double lowest = std::max(s.footNear.y, s.footFar.y) + 1.7;
        pose.hipY += 45 - lowest;
        s = Build(pose);
    }
    // Hand targets are fixed points in the picture, so they do not follow the hip when grounding
    // moves it. A held tool replaces them, except that the pick keeps the near one.
    Point nearHand = pose.handNear, farHand = pose.handFar;
    const bool holds = pose.tool == Tool::Rifle || pose.tool == Tool::Launcher || pose.tool == Tool::Pick;
    if (holds)
        ToolGrips(pose, s, &nearHand, &farHand);
    if (holds || pose.reachNear)
        Reach(s.shoulder, nearHand, &s.elbowNear, &s.handNear);
    if (holds || pose.reachFar)
        Reach(s.shoulder, farHand, &s.elbowFar, &s.handFar);

    // Drawn on a picture of its own, so that fading (leaving through the exit) fades the figure as
    // one. The pale ring outside the dark outline parts it from the night sky, the dark line from stone.
    DrawRinged(cr, kFrame, kFrame, p["rim"], p["rim_shade"], pose.alpha, [&](cairo_t* own) {
        Body(own, p, pose, s, nearHand);
        // ATOP tints just the pixels the figure already covers, so the glow does not fill the
        // empty picture around it.
        if (pose.glow > 0) {
            const Rgba g = p["door_light"];
            cairo_identity_matrix(own);
            cairo_set_operator(own, CAIRO_OPERATOR_ATOP);
            cairo_set_source_rgba(own, g.r, g.g, g.b, pose.glow);
            cairo_paint(own);
        }
    });
}

// The pose table: "pose NAME BASE key=value..." names a pose; "cycle NAME key=value..." sets the
// parameters of the walk or push cycle; "cell SHEET N BASE key=value..." gives one frame. A BASE is a
// named pose, "default", or "walk"/"push" followed by phase=... .
bool PoseTable::Load(const std::string& path, std::string* error) {
    // Reads the table in one pass, so a pose or cycle must stand above the lines that use it.
    // Bases are copied, and redefining one later leaves earlier poses as they were. A repeated
    // pose or cell replaces the first. On an error the entries read so far remain in the table.
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream stream(line);
        std::vector<std::string> words;
        for (std::string w; stream >> w;)
            words.push_back(w);
        if (words.empty() || words[0][0] == ';')
            continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (words[0] == "cycle" && words.size() >= 2) {
            // A second cycle line for the same name adds to the first, replacing just the keys it
            // repeats.
            auto& values = cycles[words[1]];
            for (size_t i = 2; i < words.size(); ++i) {
                const size_t eq = words[i].find('=');
                if (eq == std::string::npos) {
                    *error = where + "expected key=value";
                    return false;
                }
                // Text that is not a number reads as 0 without an error, here and for the numeric
                // keys of a pose.
                values[words[i].substr(0, eq)] = std::atof(words[i].c_str() + eq + 1);
            }
        } else if (words[0] == "pose" && words.size() >= 3) {
            Pose pose;
            if (!Parse(words, 2, &pose, error)) {
                *error = where + *error;
                return false;
            }
            named[words[1]] = pose;
        } else if (words[0] == "cell" && words.size() >= 4) {
            Pose pose;
            if (!Parse(words, 3, &pose, error)) {
                *error = where + *error;
                return false;
            }
            // The cell number is kept as written, while Find builds its key from an int: a cell
            // entered as 03 would not be found under 3.
            cells[words[1] + ":" + words[2]] = pose;
        } else {
            *error = where + "expected pose, cycle or cell";
            return false;
        }
    }
    return true;
}

// Returns false and leaves *pose untouched when the table has no such cell.
bool PoseTable::Find(const std::string& sheet, int cell, Pose* pose) const {
    auto it = cells.find(sheet + ":" + std::to_string(cell));
    if (it == cells.end())
        return false;
    *pose = it->second;
    return true;
}

// Fills *pose from the base, then applies the keys on top. On failure *pose may be half changed,
// which is why Load parses into a local and stores it after success. The words walk, push and
// default are tested before the named poses, so a pose given one of those names cannot serve as a
// base.
bool PoseTable::Parse(const std::vector<std::string>& words, size_t first, Pose* pose,
                      std::string* error) const {
    const std::string& base = words[first];
    std::map<std::string, std::string> keys;
    for (size_t i = first + 1; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos) {
            *error = "expected key=value, found " + words[i];
            return false;
        }
        // Splits at the first equals sign; if a key is repeated, the last value counts.
        keys[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
    if (base == "walk" || base == "push") {
        auto c = cycles.find(base);
        if (c == cycles.end()) {
            *error = "no cycle " + base;
            return false;
        }
        // A parameter the cycle line leaves out counts as 0, so its part of the motion drops out.
        auto v = [&](const char* k) {
            auto it = c->second.find(k);
            return it == c->second.end() ? 0.0 : it->second;
        };
        // Supplies what the cycle does not compute, such as the tool and, for push, the arms. If
        // the table has not defined it yet, *pose keeps the values the caller passed in.
        auto b = named.find(base == "walk" ? "stand" : "pushbase");
        if (b != named.end())
            *pose = b->second;
        // Phase counts full cycles of two steps. With stride 25 and offset 5, phase 0 puts the
        // near thigh at 30 and the far one at -20; at 0.25 both pass through 5 and the far knee,
        // swinging forward, has its full extra bend; at 0.5 the thighs have swapped.
        const double phase = keys.count("phase") ? std::atof(keys["phase"].c_str()) : 0.0;
        const double w = 2 * M_PI * phase;
        const double stride = v("stride"), offset = v("offset"), knee = v("knee"), stance = v("stance");
        pose->thighNear = offset + stride * std::cos(w);
        pose->thighFar = offset - stride * std::cos(w);
        // The leg swinging forward bends its knee; the one carrying the weight stays nearly straight.
        pose->kneeNear = stance + knee * std::max(0.0, std::sin(w - M_PI));
        pose->kneeFar = stance + knee * std::max(0.0, std::sin(w));
        if (base == "walk") {
            // Arms swing against the leg on their own side, and the elbow bends further on
            // whichever arm is in front.
            pose->armNear = -v("arm") * std::cos(w);
            pose->armFar = v("arm") * std::cos(w);
            pose->elbowNear = v("elbow") + v("elbowswing") * std::max(0.0, std::cos(w + M_PI));
            pose->elbowFar = v("elbow") + v("elbowswing") * std::max(0.0, std::cos(w));
        }
        // The doubled angle gives one sway per step, two per cycle, added to the base pose's lean.
        // A lean= key on the same line replaces the sum.
        pose->lean += v("bob") * std::sin(2 * w);
        // Used up above; left in, it would be refused below as an unknown key. That is also what
        // happens to phase on a base that is not a cycle.
        keys.erase("phase");
    } else if (base == "default") {
        *pose = Pose{};
    } else {
        auto b = named.find(base);
        if (b == named.end()) {
            *error = "unknown pose " + base;
            return false;
        }
        *pose = b->second;
    }
    // Keys are applied in alphabetical order, not as written. So hn and hf, which switch reaching
    // on, win over an and af, which switch it off, and y, which turns grounding off, wins over
    // ground.
    for (const auto& [key, binding] : keys) {
        // A named copy: clang does not let a lambda capture a structured binding.
        const std::string& value = binding;
        const double d = std::atof(value.c_str());
        auto point = [&](Point* pt) {
            // A point is written x,y without a space: Load splits at spaces, so a detached second
            // number would fail as a word without an equals sign. With no comma, y becomes 0.
            const size_t comma = value.find(',');
            pt->x = std::atof(value.c_str());
            pt->y = comma == std::string::npos ? 0 : std::atof(value.c_str() + comma + 1);
        };
        if (key == "x")
            pose->hipX = d;
        else if (key == "y")
            pose->hipY = d, pose->ground = false;
        else if (key == "ground")
            pose->ground = d != 0;
        else if (key == "lean")
            pose->lean = d;
        else if (key == "head")
            pose->headTilt = d;
        else if (key == "tn")
            pose->thighNear = d;
        else if (key == "kn")
            pose->kneeNear = d;
        else if (key == "tf")
            pose->thighFar = d;
        else if (key == "kf")
            pose->kneeFar = d;
        else if (key == "an")
            pose->armNear = d, pose->reachNear = false;
        else if (key == "en")
            pose->elbowNear = d;
        else if (key == "af")
            pose->armFar = d, pose->reachFar = false;
        else if (key == "ef")
            pose->elbowFar = d;
        else if (key == "hn")
            point(&pose->handNear), pose->reachNear = true;
        else if (key == "hf")
            point(&pose->handFar), pose->reachFar = true;
        else if (key == "aim")
            pose->aim = d;
        else if (key == "rot")
            pose->rotate = d;
        else if (key == "sx")
            pose->shiftX = d;
        else if (key == "sy")
            pose->shiftY = d;
        else if (key == "alpha")
            pose->alpha = d;
        else if (key == "glow")
            pose->glow = d;
        else if (key == "tool") {
            if (value == "sling")
                pose->tool = Tool::Sling;
            else if (value == "none")
                pose->tool = Tool::None;
            else if (value == "rifle")
                pose->tool = Tool::Rifle;
            else if (value == "pick")
                pose->tool = Tool::Pick;
            else if (value == "launcher")
                pose->tool = Tool::Launcher;
            else {
                *error = "unknown tool " + value;
                return false;
            }
        } else {
            *error = "unknown key " + key;
            return false;
        }
    }
    return true;
}
