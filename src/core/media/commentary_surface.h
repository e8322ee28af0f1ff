// Where the commentary scroller draws: a text image rendered once per speech
// file, and a redraw made of three block copies through a back buffer.
#pragma once

#include <cstdint>
#include <string>

namespace orvane {

class CommentarySurface {
 public:
  virtual ~CommentarySurface() = default;

  // Renders the whole text once into a text image: white ground, black
  // letters, one line every 16 pixels from the top, each Scrolly::kTextMargin
  // from the left and cut that far from the right, lines broken only at
  // CR LF; an ampersand is not shown but underlines the character after it,
  // and two show one. Gives false when the image cannot be made, and then
  // holds no resources.
  virtual bool BuildResources(const std::string& wholeText) = 0;
  // Frees what BuildResources made.
  virtual void ReleaseResources() = 0;
  // Copies the background into the back buffer, combines the text image into
  // it with its top at textTop (white leaves the background, black letters
  // show), and copies the back buffer onto the control. A fixed amount of
  // work whatever the length of the text. Called only while resources exist.
  virtual void Draw(int32_t textTop) = 0;
};

}  // namespace orvane
