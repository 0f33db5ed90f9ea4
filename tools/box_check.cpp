/*
 * Works out how the launcher fills one item box and what an author should know about it.
 * InspectBox runs launcher::FillBox with an empty launcher folder and an existence callback that
 * records and checks each picture path, then derives views of the two buttons and the picture from
 * the filled properties. Every finding passes through BoxFindings, which stamps it with tab, box
 * and part; picture findings are gathered apart and appended after the buttons' findings. Filled
 * paths on the medium begin with "\", which is stripped before they are checked.
 */
#include "tools/box_check.h"

#include "itembox/rules.h"
#include "launcher/box_fill.h"
#include "tools/cp1252.h"
#include "tools/path_check.h"
#include "tools/path_findings.h"
#include "tools/utf8.h"

namespace check {

namespace {

// Reason given by CheckMediumPath when a launcher target is written as an absolute path.
constexpr char kLauncherAbsoluteWhy[] =
    "the launcher puts its own folder in front of every path: write it relative to the medium's "
    "folder";

// Where the findings of one box go, each with its part.
class BoxFindings {
 public:
  // Does not own `out`, which must outlive every sink handed out.
  BoxFindings(int tab, int box, std::vector<Finding>* out) : tab_(tab), box_(box), out_(out) {}

  // Each sink made here starts from a finding whose part, tab and box are already set.
  FindingSink In(Part part) const {
    Finding place;
    place.part = part;
    place.tab = tab_;
    place.box = box_;
    return FindingSink(place, out_);
  }

 private:
  int tab_;
  int box_;
  std::vector<Finding>* out_;
};

// Where a path relative to the launcher's folder leads on the medium.
TargetKind CheckPath(const std::string& text, const FileLookup& files, Part part,
                     const BoxFindings& findings) {
  FindingSink sink = findings.In(part);
  return CheckMediumPath(text, files, kLauncherAbsoluteWhy, &sink);
}

// Targets on the medium are filled in as "\" + text (the launcher's folder is
// left empty here), while addresses never start with "\": that tells the two
// apart.
bool InLauncherFolder(const std::wstring& filled) { return !filled.empty() && filled[0] == L'\\'; }

// The primary button is always shown; only its target is examined.
ButtonView Primary(const itembox::ItemBoxProperties& p, const FileLookup& files,
                   BoxFindings* findings) {
  ButtonView button{true, WideToUtf8(p.BtnGoCaption), {}, WideToUtf8(p.Param1), p.Minimized1};
  if (p.EXE1.empty()) {
    findings->In(Part::kPrimary)
        .Add(Severity::kProblem, "no-target",
             "the button is shown but starts nothing: the item has no <SetUpInstaller>", "");
    return button;
  }
  // Strips the "\" the fill put in front, so "\setup.exe" is checked as "setup.exe".
  button.target.text = WideToUtf8(InLauncherFolder(p.EXE1) ? p.EXE1.substr(1) : p.EXE1);
  if (LooksLikeAddress(button.target.text)) {
    findings->In(Part::kPrimary)
        .Add(Severity::kProblem, "address-joined",
             Quoted(button.target.text) +
                 " looks like an address, but the primary button joins every text to the "
                 "launcher's folder; only <KeyGen> opens addresses",
             button.target.text);
    // Address-like text is not looked up on the medium.
    button.target.kind = TargetKind::kUnchecked;
    return button;
  }
  button.target.kind = CheckPath(button.target.text, files, Part::kPrimary, *findings);
  return button;
}

ButtonView Secondary(const itembox::ItemBoxProperties& p, const FileLookup& files,
                     BoxFindings* findings) {
  // The secondary button is shown only when BtnSecEna is 0; a hidden button gets no findings.
  ButtonView button{
      p.BtnSecEna == 0, WideToUtf8(p.BtnSecCaption), {}, WideToUtf8(p.Param2), p.Minimized2};
  if (!button.shown) return button;
  if (p.EXE2.empty()) {
    findings->In(Part::kSecondary)
        .Add(Severity::kProblem, "no-target",
             "the button is shown but starts nothing: the item has no <KeyGen> (an empty "
             "<KeyGen> hides the button)",
             "");
    return button;
  }
  // Without the leading "\" the fill took the text as an address, so it is reported as one and not
  // checked on the medium.
  if (!InLauncherFolder(p.EXE2)) {
    button.target = {TargetKind::kAddress, WideToUtf8(p.EXE2)};
    const std::string& text = button.target.text;
    if (text.compare(0, 4, "www.") != 0 && text.compare(0, 3, "www") == 0) {
      findings->In(Part::kSecondary)
          .Add(Severity::kProblem, "taken-as-address",
               Quoted(text) +
                   " starts with \"www\", so the launcher hands it to the shell as an "
                   "address, not as a path on the medium",
               text);
    }
    return button;
  }
  button.target.text = WideToUtf8(p.EXE2.substr(1));
  if (LooksLikeAddress(button.target.text)) {
    findings->In(Part::kSecondary)
        .Add(Severity::kProblem, "address-joined",
             Quoted(button.target.text) +
                 " looks like an address, but only texts that begin exactly with \"www\", "
                 "\"http://\", \"https://\" or \"ftp.\" (letter case counts) are opened as "
                 "addresses: the launcher joins this one to its folder",
             button.target.text);
    button.target.kind = TargetKind::kUnchecked;
    return button;
  }
  button.target.kind = CheckPath(button.target.text, files, Part::kSecondary, *findings);
  return button;
}

}  // namespace

BoxView InspectBox(const itembox::ItemBoxState& template_state, const document::ItemFill& fill,
                   document::TextEncoding encoding, const FileLookup& files, int tab, int box,
                   std::vector<Finding>* findings) {
  BoxFindings box_findings(tab, box, findings);
  // The launcher asks about each picture while it fills the box; its findings
  // are reported after the buttons'.
  std::vector<Finding> image_findings;
  BoxFindings image(tab, box, &image_findings);
  std::string last_image;

  launcher::FillContext context;
  // An empty folder makes each filled path on the medium exactly "\" + the document's text.
  context.launcher_folder = L"";
  context.widen = [encoding](std::string_view text) { return DocumentToWide(text, encoding); };
  context.exists = [&](const std::wstring& path) {
    // Kept so that, when no picture ends up loaded, the view still names the last path asked
    // about.
    last_image = WideToUtf8(path.substr(1));
    const TargetKind kind = CheckPath(last_image, files, Part::kImage, image);
    // A name that looks like an image but is classed as kPicture is shown as a file icon, not as
    // the image.
    if (LooksLikeImageFile(last_image) &&
        itembox::ImagePartForPath(path) == itembox::ImagePart::kPicture) {
      image.In(Part::kImage)
          .Add(Severity::kProblem, "not-an-image",
               Quoted(last_image) +
                   " shows as the icon of its file type: only names ending exactly in .png, "
                   ".gif, .jpg, .bmp or .ico (lower case) are shown as pictures",
               last_image);
    }
    // Only paths that resolve to a file or a folder count as existing for the launcher.
    return kind == TargetKind::kFile || kind == TargetKind::kFolder;
  };
  const launcher::FilledBox filled = launcher::FillBox(
      itembox::PropertiesForCopy(template_state, itembox::Variant::kLauncher), fill, context);
  const itembox::ItemBoxProperties& p = filled.props;

  BoxView view;
  view.title = WideToUtf8(p.Caption);
  view.description = WideToUtf8(p.Info);
  view.primary = Primary(p, files, &box_findings);
  view.secondary = Secondary(p, files, &box_findings);
  // What shows in the end is what the last picture loaded shows.
  if (!filled.pictures.empty()) {
    const std::wstring& last = filled.pictures.back();
    view.image.path = WideToUtf8(last.substr(1));
    view.image.shown = itembox::ImagePartForPath(last) == itembox::ImagePart::kAlphaImage
                           ? ImageShown::kImageView
                           : ImageShown::kFileIcon;
  } else {
    // Empty when the launcher asked about no picture at all.
    view.image.path = last_image;
  }
  // Appended after the button findings, keeping buttons first in the report.
  findings->insert(findings->end(), image_findings.begin(), image_findings.end());
  return view;
}

}  // namespace check
