// VRML97 and X3D (classic and XML encodings): "#" comments, strings over lines, node names
// by kind, field names and types, and the JavaScript of Script nodes ("javascript:" and
// "ecmascript:" urls, X3D CDATA sections) with its own words. The "#VRML" or "#X3D" line
// and the XML declaration are the header, "<!DOCTYPE ...>" the document type.
#include "syntax/Lexer.h"

namespace syntax::lexers {
namespace {

// These values are indexes into kAttrs, used where the lexer adds runs itself, so both lists must
// keep the same order. kAttrCount stays last to give the number of entries.
enum A {
    Comment,
    Identifier,
    ReservedWord,
    NonreservedKeyword,
    Event,
    Number,
    Space,
    String,
    Symbol,
    Appearance,
    Attr,
    Definition,
    VrmlEvent,
    Grouping,
    Interpolator,
    Light,
    Node,
    Parameter,
    Proto,
    Sensor,
    Shape,
    ShapeHint,
    TimeDependent,
    Viewpoint,
    WorldInfo,
    DocType,
    Header,
    kAttrCount
};

// Entries are reached in two ways: by position through enum A, and by name from kRules and the
// language record. A new one needs a place in both lists.
constexpr Attribute kAttrs[] = {
    {"Comment", kGreen, Italic},
    {"Identifier"},
    {"ReservedWord", kNavy, Bold},
    {"NonreservedKeyword", kNavy},
    {"Event", kNavy, Italic},
    {"Number", kBlue},
    {"Space"},
    {"String", kMaroon},
    {"Symbol"},
    {"Vrml_Appearance", kPurple, Bold},
    {"Vrml_Attribute", kDarkCyan},
    {"Vrml_Definition", kTeal, Bold},
    {"Vrml_Event", kBrown, Bold},
    {"Vrml_Grouping", kNavy, Bold},
    {"Vrml_Interpolator", kOlive, Bold},
    {"Vrml_Light", kOlive, Bold},
    {"Vrml_Node", kNavy, Bold},
    {"Vrml_Parameter", kFuchsia},
    {"Vrml_Proto", kRed, Bold},
    {"Vrml_Sensor", kBrown, Bold},
    {"Vrml_Shape", kPurple, Bold},
    {"Vrml_Shape_Hint", kPurple, Bold},
    {"Vrml_Time_dependent", kBrown, Bold},
    {"Vrml_Viewpoint", kTeal, Bold},
    {"Vrml_WorldInfo", kTeal, Bold},
    {"X3DDocType", kGray, Bold},
    {"X3DHeader", kGray, Bold},
};
// This catches an entry missing from one list, but not two entries swapped, since it compares only
// the sizes.
static_assert(std::size(kAttrs) == kAttrCount);

// rules() hands scene text and script code to the same rule table without telling it the mode, so
// a word such as function is colored as a script word in either place.
constexpr std::string_view kScriptWords =
    "break case catch class const continue default delete do else export extends false finally for "
    "function if import in instanceof let new null return super switch this throw true try typeof var "
    "void while with";
// The SF and MF type names here also stand in kFieldTypes, so they fall under two keyword rules.
constexpr std::string_view kScriptObjects =
    "Array Boolean Date Math Number Object String arguments Browser print trace parseInt parseFloat "
    "isNaN length toString SFColor SFImage SFNode SFRotation SFVec2f SFVec3f MFColor MFFloat MFInt32 "
    "MFNode MFRotation MFString MFTime MFVec2f MFVec3f VrmlMatrix";
constexpr std::string_view kScriptEvents = "initialize shutdown eventsProcessed";

constexpr std::string_view kAppearances =
    "Appearance ImageTexture Material PixelTexture TextureTransform MultiTexture TextureProperties "
    "TwoSidedMaterial FillProperties LineProperties";
// The keyword rules here are without IgnoreCase, and the lists depend on it: color is a field
// while Color in kNodes is a node, and on is a field while ON in kParameters is a value.
constexpr std::string_view kAttributes =
    "addChildren ambientIntensity appearance attenuation autoOffset avatarSize axisOfRotation backUrl "
    "bboxCenter bboxSize beamWidth beginCap bindTime bottom bottomRadius bottomUrl ccw center children "
    "choice collide collideTime color colorIndex colorPerVertex convex coord coordIndex creaseAngle "
    "crossSection cutOffAngle cycleInterval cycleTime description diffuseColor direction directOutput "
    "diskAngle emissiveColor enabled endCap enterTime exitTime family fieldOfView fogType fontStyle "
    "fraction_changed frontUrl geometry groundAngle groundColor headlight height horizontal image info "
    "intensity isActive isBound isOver jump justify key keyValue language leftToRight leftUrl length "
    "level location loop material maxAngle maxBack maxExtent maxFront maxPosition minAngle minBack "
    "minFront minPosition mustEvaluate normal normalIndex normalPerVertex offset on orientation "
    "parameter pitch point position priority profile proxy radius range removeChildren repeatS repeatT "
    "rightUrl "
    "rotation scale scaleOrientation set_bind set_children set_enabled set_fraction set_position "
    "set_rotation "
    "set_scale set_startTime set_translation shininess side size skyAngle skyColor solid "
    "source spacing spatialize specularColor speed spine startTime stopTime string style texCoord "
    "texCoordIndex texture textureTransform time title top topToBottom topUrl touchTime translation "
    "transparency type url value_changed vector version visibilityLimit visibilityRange whichChoice "
    "xDimension "
    "xSpacing zDimension zSpacing";
constexpr std::string_view kFieldTypes =
    "SFBool SFColor SFColorRGBA SFDouble SFFloat SFImage SFInt32 SFNode SFRotation SFString SFTime SFVec2f "
    "SFVec3f SFVec3d MFBool MFColor MFColorRGBA MFDouble MFFloat MFImage MFInt32 MFNode MFRotation MFString "
    "MFTime MFVec2f MFVec3f MFVec3d";
constexpr std::string_view kFieldKinds =
    "eventIn eventOut exposedField field inputOnly outputOnly inputOutput initializeOnly";
constexpr std::string_view kGroupings =
    "Anchor Billboard Collision Group Inline LOD StaticGroup Switch Transform CADAssembly CADLayer";
constexpr std::string_view kInterpolators =
    "ColorInterpolator CoordinateInterpolator NormalInterpolator OrientationInterpolator "
    "PositionInterpolator ScalarInterpolator PositionInterpolator2D CoordinateInterpolator2D "
    "EaseInEaseOut SplinePositionInterpolator";
constexpr std::string_view kLights = "DirectionalLight PointLight SpotLight";
constexpr std::string_view kNodes =
    "Background Color ColorRGBA Coordinate Fog FontStyle NavigationInfo Normal Script Sound "
    "TextureCoordinate TextureBackground MetadataString MetadataFloat MetadataInteger";
constexpr std::string_view kParameters =
    "TRUE FALSE NULL ALL AUTO BOLD BOTTOM CENTER CLOCKWISE COUNTERCLOCKWISE DEFAULT ITALIC LEFT NONE "
    "OFF ON PER_FACE PER_VERTEX RIGHT SOLID TOP";
// The statements in capitals belong to the classic encoding, while head, component and meta in
// lower case are XML element names. COMPONENT and component are therefore separate entries.
constexpr std::string_view kProtos =
    "DEF USE ROUTE TO IS PROTO EXTERNPROTO EXPORT IMPORT AS PROFILE COMPONENT META UNIT Scene X3D "
    "head component meta";
constexpr std::string_view kSensors =
    "CylinderSensor PlaneSensor ProximitySensor SphereSensor TimeSensor TouchSensor VisibilitySensor "
    "KeySensor StringSensor LoadSensor BooleanFilter BooleanToggle BooleanTrigger IntegerTrigger";
constexpr std::string_view kShapes =
    "Box Cone Cylinder ElevationGrid PointSet Shape Sphere Text Arc2D ArcClose2D Circle2D Disk2D "
    "Polyline2D Polypoint2D Rectangle2D TriangleSet TriangleSet2D TriangleFanSet TriangleStripSet";
constexpr std::string_view kShapeHints = "Extrusion IndexedFaceSet IndexedLineSet IndexedTriangleSet";
constexpr std::string_view kTimeDependents =
    "AudioClip MovieTexture TimeTrigger IntegerSequencer BooleanSequencer";
constexpr std::string_view kViewpoints = "Viewpoint OrthoViewpoint GeoViewpoint";

// The words and numbers between comments and strings, and the script code inside them.
constexpr Rule kRules[] = {
    lineComment("//", "Comment"),
    block("/*", "*/", "Comment"),
    string("'", "String"),
    string("\"", "String"),  // only reached in CDATA sections: elsewhere a quote opens a VRML string
    string("\\\"", "\\\"", "String", BackslashEscape),  // a script's string inside the url string
    number(HexPrefix | Fraction | Exponent | LeadingDot, "Number"),
    keywords("Vrml_Appearance", kAppearances),
    keywords("Vrml_Attribute", kAttributes),
    keywords("Vrml_Definition", kFieldTypes),
    keywords("Vrml_Event", kFieldKinds),
    keywords("Vrml_Grouping", kGroupings),
    keywords("Vrml_Interpolator", kInterpolators),
    keywords("Vrml_Light", kLights),
    keywords("Vrml_Node", kNodes),
    keywords("Vrml_Parameter", kParameters),
    keywords("Vrml_Proto", kProtos),
    keywords("Vrml_Sensor", kSensors),
    keywords("Vrml_Shape", kShapes),
    keywords("Vrml_Shape_Hint", kShapeHints),
    keywords("Vrml_Time_dependent", kTimeDependents),
    keywords("Vrml_Viewpoint", kViewpoints),
    keywords("Vrml_WorldInfo", "WorldInfo"),
    keywords("ReservedWord", kScriptWords),
    keywords("NonreservedKeyword", kScriptObjects),
    keywords("Event", kScriptEvents),
};

// State: bits 0-15 the rule state inside script code, bits 16-18 the mode.
enum Mode : State { kScene, kString, kXmlComment, kUrlScript, kCData };
// The mode sits above the rule state, so the two can be combined with a plain "or". In kUrlScript
// (3) with rule state 2 the line ends with (3 << 16) | 2 = 196610.
constexpr int kModeShift = 16;
// Whatever the rules return is cut to these 16 bits, so it can't spill into the mode.
constexpr State kSubMask = 0xFFFF;

// A scheme counts only directly after the opening quote and in this exact case; with a space
// before it the text is an ordinary string.
constexpr std::string_view kSchemes[] = {"javascript:", "ecmascript:", "vrmlscript:"};

// Near the line's end substr returns a shorter piece, which simply compares unequal. The position
// may equal the length of s but not exceed it, or substr throws; scene() keeps to this, as its p +
// 1 is at most n.
bool startsWith(std::string_view s, std::size_t at, std::string_view prefix)
{
    return s.substr(at, prefix.size()) == prefix;
}

// Holds the work on one line. The methods that color text take a position and return the one to go
// on from, and they report through mode whether their construct closed: mode goes back to kScene
// on closing and is left alone when the line ends first. That is how strings, comments and scripts
// continue on the next line.
struct Vrml {
    const Lexer& lexer;
    std::string_view line;
    Runs& out;
    // Computed from line, so it must stay declared after it: members are initialized in order of
    // declaration.
    std::size_t n = line.size();
    // sub is the rule state within script code and has meaning only in kUrlScript and kCData.
    State mode = kScene, sub = 0;

    // Colors the piece from "from" up to "to" with kRules, starting from sub and storing the new
    // rule state there. It returns "to" in any case, so callers need not check how far the rules
    // came.
    std::size_t rules(std::size_t from, std::size_t to)
    {
        // An empty piece leaves sub as it was, so a script line with nothing before its closing
        // mark doesn't disturb the state.
        if (to <= from) return to;
        const State s = lexer.highlightRulesAt(line, from, to, sub, out) & kSubMask;
        sub = mode == kScene ? 0 : s;
        return to;
    }

    // The end of a string's text: its closing quote, or the line's end.
    std::size_t stringEnd(std::size_t p) const
    {
        // A backslash skips the character after it, so \" doesn't end the string.
        for (; p < n; ++p) {
            if (line[p] == '\\')
                ++p;
            else if (line[p] == '"')
                return p;
        }
        // Returns n and not p, because a backslash as the last character moves p beyond the line.
        return n;
    }

    // Colors string text from p, which is already past the opening quote or at the start of a
    // continued line.
    std::size_t inString(std::size_t p)
    {
        const std::size_t e = stringEnd(p);
        // The run includes the closing quote: with p at 1 and the quote at 5 it is 5 long and
        // reading goes on at 6. Without a quote e + 1 would be n + 1, hence the min.
        out.add(p, std::min(e + 1, n) - p, String);
        if (e < n) mode = kScene;
        return std::min(e + 1, n);
    }

    // Finds the end of the url string first and gives the rules only the text before it, so no
    // script comment or string can run over the closing quote. The script's own double quotes are
    // written \", which stringEnd() skips and a rule in kRules colors.
    std::size_t urlScript(std::size_t p)
    {
        const std::size_t e = stringEnd(p);
        rules(p, e);
        // With no closing quote both mode and sub are kept, so the next line goes on in the same
        // script and, if need be, within the same comment.
        if (e == n) return n;
        out.add(e, 1, String);
        mode = kScene;
        sub = 0;
        return e + 1;
    }

    // Works like urlScript() but ends at "]]>", wherever that stands: even inside a script string
    // or comment it closes the section, as XML requires.
    std::size_t cdata(std::size_t p)
    {
        const std::size_t f = line.find("]]>", p);
        const std::size_t e = f == std::string_view::npos ? n : f;
        rules(p, e);
        if (e == n) return n;
        out.add(e, 3, Symbol);
        mode = kScene;
        sub = 0;
        return e + 3;
    }

    // p is at the "<!--" itself or at the start of a continued line; either way the run goes from
    // there through "-->" or to the line's end.
    std::size_t xmlComment(std::size_t p)
    {
        const std::size_t f = line.find("-->", p);
        const std::size_t e = f == std::string_view::npos ? n : f + 3;
        out.add(p, e - p, Comment);
        if (f != std::string_view::npos) mode = kScene;
        return e;
    }

    // Reads one item of scene text at p, which must be below n. Marks that open something are
    // tried first; what is left goes to the rules.
    std::size_t scene(std::size_t p)
    {
        const char c = line[p];
        if (c == '#') {
            // The header must begin in the first column: "#VRML" there is a Header, but after a
            // space it is a comment. Either one takes the rest of the line.
            const bool header = p == 0 && (startsWith(line, 1, "VRML") || startsWith(line, 1, "X3D"));
            out.add(p, n - p, header ? Header : Comment);
            return n;
        }
        if (c == '"') {
            for (std::string_view scheme : kSchemes) {
                if (startsWith(line, p + 1, scheme)) {
                    // The quote and the scheme form one String run, for "javascript: 1 + 11 = 12
                    // characters, and script code begins right after it.
                    out.add(p, 1 + scheme.size(), String);
                    // Set before the call, since urlScript() changes mode only when the string
                    // closes and rules() reads it to decide whether to keep sub.
                    mode = kUrlScript;
                    return urlScript(p + 1 + scheme.size());
                }
            }
            // The string counts as open until inString() finds its end, so a quote at the end of a
            // line leaves the next line in kString.
            mode = kString;
            out.add(p, 1, String);
            return inString(p + 1);
        }
        if (c == '<') {
            if (startsWith(line, p, "<!--")) {
                mode = kXmlComment;
                return xmlComment(p);
            }
            if (startsWith(line, p, "<![CDATA[")) {
                // Only the nine characters of the opener are colored here. run() then calls
                // cdata() for the rest, or the next line does if this one ends here.
                out.add(p, 9, Symbol);
                mode = kCData;
                return p + 9;
            }
            // Everything up to the first ">" becomes one run, so the quotes in version="1.0" don't
            // open strings.
            const bool header = startsWith(line, p, "<?xml");
            if (header || startsWith(line, p, "<!DOCTYPE")) {
                const std::size_t f = line.find('>', p);
                const std::size_t e = f == std::string_view::npos ? n : f + 1;
                out.add(p, e - p, header ? Header : DocType);
                return e;
            }
        }
        // Starting at p + 1 takes the current character in any case, so a "<" that opened nothing
        // above can't stall the loop. In <Box size="1 1 1"> the first piece is <Box size= and
        // stops at index 10, the quote.
        std::size_t e = p + 1;
        while (e < n && line[e] != '#' && line[e] != '"' && line[e] != '<') ++e;
        return rules(p, e);
    }

    State run(State state)
    {
        // Three bits are enough for the five modes; the values 5 to 7 have no mode and fall to the
        // default case, which starts again in the scene.
        mode = (state >> kModeShift) & 7;
        sub = state & kSubMask;
        std::size_t p = 0;
        // An empty line skips the loop and passes its state on, so a blank line inside a string or
        // script doesn't end it.
        while (p < n) {
            switch (mode) {
                case kString:
                    p = inString(p);
                    break;
                case kXmlComment:
                    p = xmlComment(p);
                    break;
                case kUrlScript:
                    p = urlScript(p);
                    break;
                case kCData:
                    p = cdata(p);
                    break;
                default:
                    mode = kScene;
                    p = scene(p);
                    break;
            }
        }
        // The rule state is saved for the two script modes only; in the others it is stored as
        // zero, so equal situations give equal states.
        return (mode << kModeShift) | (mode == kUrlScript || mode == kCData ? sub : 0);
    }
};

// Builds a new Vrml for each line from its first three members and lets the others take their
// defaults. The returned state is all that passes from one line to the next.
State lexVrml(const Lexer& lexer, std::string_view line, State state, Runs& out)
{
    return Vrml{lexer, line, out}.run(state);
}

}  // namespace

// Both .custom and .rules are set: lexVrml divides the line and calls back into the lexer to apply
// the rules to the pieces.
extern const Language Vrml97{
    .index = 16,
    .name = "Vrml97/X3D World",
    .className = "TSynVrml97Syn",
    .attributeFile = "syn/vrml.ini",
    .filterName = "Vrml97/X3D World",
    .filterExtensions = ".wrl .wrml .vrl .vrml .x3d",
    .attributes = kAttrs,
    .rules = kRules,
    .symbols = "!#$%&()*+,-./:;<=>?@[\\]^{|}~",
    .comments = "Comment",
    .strings = "String",
    .custom = lexVrml,
};

}  // namespace syntax::lexers
