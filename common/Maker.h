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
