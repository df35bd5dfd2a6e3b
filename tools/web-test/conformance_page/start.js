// Runs the conformance table in the page once the fonts are in; the rows to run come in the
// address (?filter=...; touch=no where the browser takes no touch from the runner), GoogleTest's
// output goes to the console.
'use strict';
var query = new URLSearchParams(location.search);
var Module = {
  arguments: ['--gtest_filter=' + (query.get('filter') || '*')]
    .concat(query.get('touch') === 'no' ? ['--no-touch'] : []),
  print: function (text) { console.log(text); },
  printErr: function (text) { console.log(text); },
};
Promise.all([document.fonts.load('16px "Liberation Sans"'),
             document.fonts.load('bold 16px "Liberation Sans"')]).then(function () {
  var s = document.createElement('script');
  s.src = 'test_conformance_web.js';
  document.head.appendChild(s);
});
