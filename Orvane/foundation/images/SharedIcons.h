#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"

/// The standard icons by what they mean, in the colour of text and at the size in their names.
namespace orvane::SharedIcons {

BRXVectorImage arrowForward24();
BRXVectorImage arrowForward20();
BRXVectorImage arrowBack24();
BRXVectorImage tooltip24();
BRXVectorImage actionDelete24();
BRXVectorImage actionClose24();
BRXVectorImage lockFilled24();
BRXVectorImage fileTypeFolder24();
BRXVectorImage fileTypeFile24();
BRXVectorImage externalLink24();
BRXVectorImage externalLink20();
BRXVectorImage externalLink16();
BRXVectorImage plus24();
BRXVectorImage malwareGeneral24();
BRXVectorImage actionEdit24();
BRXVectorImage actionCopy24();
BRXVectorImage actionSortAscend24();
BRXVectorImage actionSortDescend24();
BRXVectorImage actionExpand24();
BRXVectorImage actionCollapse24();
BRXVectorImage actionSignIn24();
BRXVectorImage actionSignOut24();
BRXVectorImage tableRowMore24();

// These four are blank, and 24 points large.

BRXVectorImage checkMark24();
BRXVectorImage music96();
BRXVectorImage video96();
BRXVectorImage photos96();

} // namespace orvane::SharedIcons
