// The reading view in WebKit, Safari's engine: WebKitGTK's MiniBrowser
// through its WebDriver, on a virtual display.
'use strict';
require('./engine_scenarios.js').registerReadingTest('webkit');
