#pragma once
// The maker's contact details that the windows show, kept in one place. Each can be set at
// build time (for instance by a reseller's edition) with a compile definition of that name.

// The e-mail address on the launcher's contact label.
#ifndef SUITE_CONTACT_EMAIL
#define SUITE_CONTACT_EMAIL "help@orvanta.example"
#endif

// The author's credit on the control panel: name and title, on two lines.
#ifndef SUITE_AUTHOR_CREDIT
#define SUITE_AUTHOR_CREDIT "Dana Whitfield\nSoftware Author"
#endif

// The technical-support sentence on the control panel.
#ifndef SUITE_TECH_SUPPORT
#define SUITE_TECH_SUPPORT "Tech support: call 1-800-555-0142"
#endif

// The author's name, as the spelling control panel credits the suite to its creator.
#ifndef SUITE_AUTHOR_NAME
#define SUITE_AUTHOR_NAME "Dana Whitfield"
#endif

// The maker's web site, and the support phone number the spelling control panel shows.
#ifndef SUITE_MAKER_URL
#define SUITE_MAKER_URL "www.orvanta.example"
#endif
#ifndef SUITE_SUPPORT_PHONE
#define SUITE_SUPPORT_PHONE "1-800-555-0142"
#endif
